#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"
#include "game/core/CanvasPanel.h"
#include "game/core/LevelRewards.h"

namespace brumvale {

class Text;

/// The panel at the end of a level. It pays the reward at once, and offers it a second time for an ad or diamonds.
class LevelComplete : public Component {
public:
    static bool CanShowAppReview(int level);

    void Show(const LevelRewards& levelReward);
    void Hide() const { panel.SetOpen(false); }
    void SetLevelNoHUD() const;

    void ClaimReward() const;
    void WatchAd() const;
    void GiveRewradFromAd() const;
    void UseDiamonds() const;

    CanvasPanel panel;
    Wired<Object> dollarRewardObject;
    Handle<Text> dollarRewardAmount;
    Wired<Object> diamondRewardObject;
    Handle<Text> diamondRewardAmount;
    Wired<Object> zoneUnlockedObject;
    Wired<Text> zoneUnlockedText;
    Wired<Object> disturbingCustomerObject;
    Wired<Text> levelNoText;
    Wired<Text> levelNoTextHud;
    Wired<Object> claimButton;
    Wired<Object> notEnoughDiamondsObject;
    int diamondsRequiredForDoubleReward = 4;

private:
    Routine ShowClaimButton() const;
    void Pay() const;

    int cashReward = 0;
    int diamondReward = 0;
};

}  // namespace brumvale
