#pragma once

#include "engine/timing/Await.h"
#include "game/meta/leaderboards/LeaderBoardManager.h"

namespace brumvale {

/// The board on which the player's time falls and the player climbs.
class LeaderBoard_Time_Base : public LeaderBoardManager {
public:
    LeaderBoard_Time_Base()
        : LeaderBoardManager({.timed = true, .direction = -1, .startOffset = 0, .drops = false, .startScore = 200}) {}

private:
    Routine PlayUpdate(float target) override {
        co_await GlideToPlayer();
        co_await CountUp(target);
        StartRoutine(GlideToPlayer());
    }
};

}  // namespace brumvale
