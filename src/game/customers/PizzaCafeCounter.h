#pragma once

#include "game/customers/CafeCounter.h"

namespace brumvale {

class PizzaQueueCounter;

/// The register of the pizza wing's tables, and whether that wing sells yet.
class PizzaCafeCounter : public CafeCounter {
public:
    Handle<PizzaQueueCounter> pizzaQueueCounter;
    bool isServing = false;
};

}  // namespace brumvale
