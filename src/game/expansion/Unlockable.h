#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace brumvale {

/// The record of one thing that can be bought: an area or a station.
struct Unlockable {
    /// The thing with this index was bought: show this surface.
    static inline Event<Object&, int> unlockSurface;
    /// The thing with this index got a model.
    static inline Event<int> OnCounterUpgrade;

    static void Activate(Object& _surfaceToUnlock, int currentIndex) {
        unlockSurface.Raise(_surfaceToUnlock, currentIndex);
    }
    static void UpgradeCounterItem(int currentIndex) { OnCounterUpgrade.Raise(currentIndex); }

    bool isPurchased = false;
    /// The key of its saved rows.
    int index = 0;
    int stars_added = 0;
    int price = 0;
    int diamonds = 0;
};

}  // namespace brumvale
