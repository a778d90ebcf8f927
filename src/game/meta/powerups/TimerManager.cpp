/*
 * Advances the four countdowns each frame. When one runs out, PowerupsController takes the
 * power-up back and calls the matching Stop method here, which keeps Tick from reporting the same
 * end again.
 */
#include "game/meta/powerups/TimerManager.h"

#include "game/meta/powerups/PowerupsController.h"

namespace brumvale {

void TimerManager::End(PowerUpTimer& timer) {
    timer.Stop();
    timer.ShowOffer(true);
}

void TimerManager::Update() {
    if (skateboard.Tick()) powerupsController->DisableSkateboard();
    if (capacity.Tick()) powerupsController->DisableCapacity();
    if (hoverBoard.Tick()) powerupsController->DisableHoverBoard();
    if (robot.Tick()) powerupsController->DisableRobot();
}

}  // namespace brumvale
