#pragma once

#include "engine/scene/Object.h"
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
    Handle<Object> dollarRewardObject;
    Handle<Text> dollarRewardAmount;
    Handle<Object> diamondRewardObject;
    Handle<Text> diamondRewardAmount;
    Handle<Object> zoneUnlockedObject;
    Handle<Text> zoneUnlockedText;
    Handle<Object> disturbingCustomerObject;
    Handle<Text> levelNoText;
    Handle<Text> levelNoTextHud;
    Handle<Object> claimButton;
    Handle<Object> notEnoughDiamondsObject;
    int diamondsRequiredForDoubleReward = 4;

private:
    Routine ShowClaimButton() const;
    void Pay() const;

    int cashReward = 0;
    int diamondReward = 0;
};

}  // namespace brumvale
