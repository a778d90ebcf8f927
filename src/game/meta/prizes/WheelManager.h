#pragma once

#include <array>
#include <vector>

#include "engine/scene/Wired.h"
#include "engine/ui/Sprite.h"
#include "game/meta/prizes/PrizePanel.h"

namespace brumvale {

class Button;
class Image;
class Text;
class WheelSpinner;

/// The lucky wheel: one turn for each ad, and the prize it stops on. Its object is active while the screen is open.
class WheelManager : public PrizePanel {
public:
    static inline Handle<WheelManager> instance;

    void OpenSpinWheel();
    void Spin();
    void StartSpin();
    void ShowReward(bool canShow);
    void CloseRewardPnl() { ShowReward(false); }
    /// Pays, and shows, the prize of a spin whose ad had paid when the game ended before the wheel stopped.
    void PayOwedSpin();

    /// By segment.
    std::vector<Prize> prizes;
    Wired<WheelSpinner> wheel;
    Wired<Button> spinButton;
    Wired<Object> spinWheel;
    Wired<Object> rewardPnl;
    Wired<Text> rewardTxt;
    Wired<Image> rewardIcon;
    /// Cash, then a diamond.
    std::array<Sprite, 2> rewardSprite;

private:
    void Awake() override { instance = this; }
    void Start() override;
    void OnEnable() override { ShowReward(false); }
    void PaySegment(int segment);
};

}  // namespace brumvale
