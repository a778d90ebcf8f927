#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

/// One layer of a money pile.
class StockPileLayer : public Component {
public:
    static constexpr int kSpots = 8;

    /// In the order they are filled.
    Handles<Object> DollarSpots;
    /// Looks like a full layer from the side. It starts inactive.
    Wired<Object> block;

    /// Another layer lies on top, so one block can stand in for all the bills.
    void Bury() {
        for (const auto& spot : DollarSpots) spot->Destroy();
        DollarSpots.clear();
        block->SetActive(true);
    }
};

}  // namespace brumvale
