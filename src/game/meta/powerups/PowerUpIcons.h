#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

/// Advertises the power-ups on the HUD, one icon at a time, while none of those it shows is running.
class PowerUpIcons : public Component {
public:
    static inline Handle<PowerUpIcons> instance;

    /// Each adds to the rotation for good.
    void ActivateSkateSpeedPowerUps();
    void ActivateRobotCleanerPowerUp();

    void StopTimer() { Restart(false); }
    void PlayTimer() { Restart(true); }

    Handle<Object> skateBoardIcon;
    Handle<Object> maxSpeedIcon;
    Handle<Object> robotCleanerIcon;
    Wired<Object> skateBoardTimer;
    Wired<Object> maxSpeedTimer;
    Wired<Object> robotCleanerimer;

private:
    enum class Turn { Skateboard, MaxSpeed, Robot };

    static constexpr float kSecondsPerIcon = 10;

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    void Activate(std::string_view key);
    void Restart(bool running);
    void Rotate();
    /// Null hides all three.
    void ShowOnly(const Object* icon);

    Turn turn = Turn::Skateboard;
    float timeRemaining = kSecondsPerIcon;
    bool timerIsRunning = false;
};

}  // namespace brumvale
