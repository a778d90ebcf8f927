#pragma once

#include "engine/scene/Wired.h"
#include "game/floor/kitchen/DropArea.h"

namespace brumvale {

/// The pizza counter's pan with its drop area.
class PizzaStackCounter : public DropArea {
public:
    PizzaStackCounter() { pans.push_back({kPizzas, panTransform, pizzaAvailableList, yOffset}); }

    Wired<Object> panTransform;
    /// Bottom first.
    Handles<Object> pizzaAvailableList;

private:
    static constexpr float yOffset = 0.15f;

    /// Here a newcomer waits its turn.
    void OnTriggerEnter(Object& /*other*/) override {}
    /// Lets an employee pass who is on the way to the take-away shelf.
    bool Accepts(const PlayerController& carrier) const override;
};

}  // namespace brumvale
