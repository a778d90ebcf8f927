#pragma once

#include "game/floor/kitchen/PickArea.h"

namespace brumvale {

/// The pick-up area of a pizza oven.
class PizzaPickBehaviour : public PickArea {
public:
    PizzaPickBehaviour() : PickArea(kPizzas) {}
};

}  // namespace brumvale
