#pragma once

#include "engine/scene/Wired.h"
#include "game/meta/powerups/PowerUpTimer.h"

namespace brumvale {

class PowerupsController;

/// Runs the countdowns of the four power-ups, and tells which are in force. Nothing of them is saved.
class TimerManager : public Component {
public:
    static inline Handle<TimerManager> instance;

    bool isSkating() const { return skateboard.IsRunning(); }
    bool isCapacity() const { return capacity.IsRunning(); }
    bool isHoverBoard() const { return hoverBoard.IsRunning(); }
    bool isRobot() const { return robot.IsRunning(); }

    void StartTimerSkateboard() { Begin(skateboard); }
    void StartTimerCapacity() { Begin(capacity); }
    void StartTimerScooty() { Begin(hoverBoard); }
    void StartTimerRobot() { Begin(robot); }
    void StopSkateboard() { End(skateboard); }
    void StopCapacity() { End(capacity); }
    void StopScooty() { End(hoverBoard); }
    /// The robot finishes its work, and brings its offer back itself.
    void StopRobot() { robot.Stop(); }

    PowerUpTimer skateboard;
    PowerUpTimer capacity;
    PowerUpTimer hoverBoard;
    PowerUpTimer robot;
    float countdownTime = 20;
    Wired<PowerupsController> powerupsController;

private:
    void Awake() override { instance = this; }
    void Update() override;
    void Begin(PowerUpTimer& timer) const { timer.Start(countdownTime); }
    static void End(PowerUpTimer& timer);
};

}  // namespace brumvale
