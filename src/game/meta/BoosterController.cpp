/*
 * Switches the booster on by itself one frame after Start and from then on writes the boosted
 * walking speed every frame. The configured time decides only what the HUD shows: a long one gives
 * the unlimited label, a short one a countdown. Nothing here clears boosterAvailable, so the speed
 * outlasts the countdown.
 */
#include "game/meta/BoosterController.h"

#include <algorithm>

#include "engine/physics/ThirdPersonController.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfig.h"
#include "game/meta/powerups/PowerupsController.h"

namespace brumvale {
namespace {

constexpr float kFinalCountdownBelow = 5.05f;
constexpr int kLongestCountdown = 5;
constexpr float kCountdownBeat = 0.5f;
constexpr std::string_view kNoSeconds = "00 Sec";

}  // namespace

void BoosterController::Start() {
    boosterFillImage->fillAmount = 0;
    timerText->SetText(kNoSeconds);
    unlimitedText->SetActive(false);
    secImage->SetActive(true);
    maxUsageTime = RemoteConfig::BoosterTimerForFree;
    StartRoutine(SwitchOnNextFrame());
}

void BoosterController::Update() {
    if (boosterAvailable) ApplySpeed();
}

// Every frame, so that a speed that anything else writes lasts at most one.
void BoosterController::ApplySpeed() const {
    // The speed is worked out afresh from WalkSpeed instead of from the current moveSpeed, so
    // repeated calls do not pile up lift.
    const PowerupsController& powerups = *GameManager::instance->powerupsController;
    thirdPersonController->moveSpeed = powerups.PlayerSpeed(powerups.WalkSpeed());
}

Routine BoosterController::SwitchOnNextFrame() {
    co_await NextFrame{};
    OnClickBtn();
}

void BoosterController::SwitchOn() {
    boosterAvailable = true;
    ApplySpeed();
    if (maxUsageTime < kFinalCountdownBelow) return PlayFinalCountdown();
    ShowSeconds(maxUsageTime);
    timerText->Owner().SetActive(false);
    secImage->SetActive(false);
    unlimitedText->SetActive(true);
}

void BoosterController::PlayFinalCountdown() {
    Tween& countdownSequence = Tween::Sequence(*this);
    // The time is rounded up and held to 1 to 5: 3.2 starts at 4, and 5.04, which rounds up to 6,
    // starts at 5.
    for (int k = std::clamp(static_cast<int>(std::ceil(maxUsageTime)), 1, kLongestCountdown); k > 0; --k) {
        countdownSequence.AppendCallback([this, k] { ShowSeconds(static_cast<float>(k)); });
        countdownSequence.Append(Tween::Scale(timerText->Owner(), 1.0f, kCountdownBeat).Eased(Ease::OutBack));
        // The scaling and this pause take half a second each, so a number stands for one second.
        countdownSequence.AppendInterval(kCountdownBeat);
    }
    countdownSequence.OnComplete([this] { timerText->SetText(kNoSeconds); });
}

void BoosterController::ShowSeconds(float seconds) const {
    timerText->SetText(fmt::format("{:.0f} Sec", seconds));
}

}  // namespace brumvale
