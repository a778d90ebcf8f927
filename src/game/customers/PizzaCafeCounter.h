#pragma once

#include "engine/scene/Wired.h"
#include "game/customers/CafeCounter.h"

namespace brumvale {

class PizzaQueueCounter;

/// The register of the pizza wing's tables, and whether that wing sells yet.
class PizzaCafeCounter : public CafeCounter {
public:
    Wired<PizzaQueueCounter> pizzaQueueCounter;
    bool isServing = false;
};

}  // namespace brumvale
