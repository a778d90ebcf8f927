#pragma once

#include <map>

#include "engine/timing/RunningRoutine.h"
#include "playtest/Moves.h"
#include "playtest/Purchases.h"

namespace brumvale {

/// Plays the game as a player would. It may look at anything, but acts only through the pointer.
class Bot : public Trackable {
public:
    Bot(const ShopView& shop, bool watchAds);

    /// Call it between frames.
    void Think() { playing_.Advance(); }

private:
    Routine Play();
    const Errand* Choose(const Errands& errands);

    const ShopView& shop_;
    Moves moves_;
    Purchases purchases_;
    std::map<std::string, double> lastDone_;
    RunningRoutine playing_;
};

}  // namespace brumvale
