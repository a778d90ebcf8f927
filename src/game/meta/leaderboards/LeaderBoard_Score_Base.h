#pragma once

#include "engine/timing/Await.h"
#include "game/meta/leaderboards/LeaderBoardManager.h"

namespace brumvale {

/// The board on which the player's score rises, and the player with it.
class LeaderBoard_Score_Base : public LeaderBoardManager {
public:
    LeaderBoard_Score_Base()
        : LeaderBoardManager({.timed = false, .direction = 1, .startOffset = -10, .drops = false, .startScore = 0}) {}

private:
    Routine PlayUpdate(float target) override {
        CentreOnPlayer();
        co_await CountUp(target);
    }
};

}  // namespace brumvale
