#pragma once

#include "engine/scene/Wired.h"
#include "game/floor/kitchen/DropArea.h"

namespace brumvale {

/// A pan of donuts with its drop area: the donut counter's, and the packing table's.
class DonutStackCounter : public DropArea {
public:
    DonutStackCounter() { pans.push_back({kDonuts, panTransform, donutAvailableList, kDonutHeight}); }

    Wired<Object> panTransform;
    /// Bottom first.
    Handles<Object> donutAvailableList;

private:
    void OnLanded(const Product& product) override;
};

}  // namespace brumvale
