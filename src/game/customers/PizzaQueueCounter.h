#pragma once

#include "engine/scene/Wired.h"
#include "game/customers/DineInCounter.h"
#include "game/customers/LookPicker.h"

namespace brumvale {

class PizzaStackCounter;

/// The pizza counter, which only the player serves. It makes its own customers.
class PizzaQueueCounter : public DineInCounter {
public:
    PizzaQueueCounter();

    Wired<PizzaStackCounter> pizzaStackCounter;
    Handle<Object>& PizzaStick = emptyPanSign;
    std::vector<Prefab> NpcPrefab;
    /// Where its customers come from, and where they and everyone who used the toilets leave.
    Wired<Object> InstantiatePos;

private:
    void Start() override;
    Handles<Object>& Pan() const override;

    Routine InstantiateNPCs();
    NpcController& CreateCustomer();

    LookPicker looks;
};

}  // namespace brumvale
