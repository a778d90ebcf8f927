#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Image;
class Text;
class ThirdPersonController;

/// The HUD button that appears with the first sale and from then on keeps the player at least at its speed, or faster
/// where the office or a board gives more.
class BoosterController : public Component {
public:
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
    void LiftSpeed() const;
    void PlayFinalCountdown();
    void ShowSeconds(float seconds) const;

    bool boosterAvailable = false;
    float maxUsageTime = 0;
};

}  // namespace brumvale
