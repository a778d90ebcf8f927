#pragma once

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Image;
class Text;
class ThirdPersonController;

/// The HUD button that appears with the first sale and from then on makes the player faster, whatever the office or a
/// board already gives him.
class BoosterController : public Component {
public:
    /// What a player at `baseSpeed` walks at once the booster is on.
    static constexpr float kBoostedSpeed = 7;

    /// `speed` with the booster's lift, once it is on: as much as it gives a player at `baseSpeed`. It adds to an
    /// office level or a board rather than standing in for them, so that what is bought is felt.
    float Lift(float speed, float baseSpeed) const {
        return boosterAvailable ? speed + std::max(kBoostedSpeed - baseSpeed, 0.0f) : speed;
    }

    /// The booster switches itself on, so a press has nothing left to do.
    void OnClickBtn() {
        if (!boosterAvailable) SwitchOn();
    }

    Wired<ThirdPersonController> thirdPersonController;
    Wired<Image> boosterFillImage;
    Wired<Text> timerText;
    Wired<Object> secImage;
    Wired<Object> unlimitedText;

private:
    void Start() override;
    void Update() override;

    Routine SwitchOnNextFrame();
    void SwitchOn();
    void ApplySpeed() const;
    void PlayFinalCountdown();
    void ShowSeconds(float seconds) const;

    bool boosterAvailable = false;
    float maxUsageTime = 0;
};

}  // namespace brumvale
