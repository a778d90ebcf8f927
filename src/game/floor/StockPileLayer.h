#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

/// One layer of a money pile.
class StockPileLayer : public Component {
public:
    static constexpr int kSpots = 8;

    /// In the order they are filled.
    Handles<Object> DollarSpots;
};

}  // namespace brumvale
