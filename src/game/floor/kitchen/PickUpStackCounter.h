#pragma once

#include "engine/scene/Wired.h"
#include "game/floor/kitchen/DropArea.h"

namespace brumvale {

class PickUpQueueCounter;

/// The take-away shelf, a pan for both products. It takes whatever is brought: its limits only steer the employees.
class PickUpStackCounter : public DropArea {
public:
    PickUpStackCounter();

    bool CanHaveMoreDonuts() const;
    bool CanHaveMorePizzas() const;
    /// What is on the shelf, also beyond what its stacks show.
    int DonutsHeld() const;
    int PizzasHeld() const;

    Wired<PickUpQueueCounter> pickUpQueueCounter;
    Wired<Object> donutPlace;
    Wired<Object> pizzaPlace;
    // Bottom first.
    Handles<Object> donutAvailableList;
    Handles<Object> pizzaAvailableList;
    /// The take-away has been built.
    bool isServing = false;

private:
    void Start() override;
    void OnLanded(const Product& product) override;
};

}  // namespace brumvale
