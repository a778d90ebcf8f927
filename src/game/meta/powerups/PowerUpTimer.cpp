/*
 * Counts the time of one power-up down frame by frame and keeps its text current.
 */
#include "game/meta/powerups/PowerUpTimer.h"

#include "engine/timing/Time.h"
#include "engine/ui/Text.h"
#include "game/core/NumberText.h"

namespace brumvale {

void PowerUpTimer::Start(float seconds) {
    timerIsRunning = true;
    secondsLeft = seconds;
    timerText->SetText(CountdownText(secondsLeft));
    ShowOffer(false);
}

bool PowerUpTimer::Tick() {
    if (!timerIsRunning) return false;
    secondsLeft -= Time::Delta();
    timerText->SetText(CountdownText(secondsLeft));
    // The timer does not stop itself at zero: until the caller stops or restarts it, the next call
    // reports the end again.
    return secondsLeft <= 0;
}

void PowerUpTimer::ShowOffer(bool offered) const {
    offerObj->SetActive(offered);
    timerObj->SetActive(!offered);
}

}  // namespace brumvale
