/*
 * Supplies the rules and the animation for a board on which a growing time costs the player rank.
 * PlayUpdate awaits its steps in turn, so the list reaches the player before the value runs and
 * again after it.
 */
#pragma once

#include "engine/core/Outside.h"
#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"
#include "engine/timing/Await.h"
#include "game/meta/leaderboards/LeaderBoardManager.h"

namespace brumvale {

/// The board on which the player's time rises and the player drops.
class LeaderBoard_Time_Base_TopToBottom : public LeaderBoardManager {
public:
    LeaderBoard_Time_Base_TopToBottom()
        : LeaderBoardManager({.timed = true, .direction = 1, .startOffset = 0, .drops = true, .startScore = 200}) {}

    Wired<Object> NoInternetPanel;

private:
    Routine PlayUpdate(float target) override {
        co_await GlideToPlayer();
        co_await CountUp(target);
        co_await GlideToPlayer();
        // The network is asked once, after the last glide, so a connection lost during the
        // animation still counts.
        IsInternet = Outside().network->IsReachable();
        NoInternetPanel->SetActive(!IsInternet);
    }
};

}  // namespace brumvale
