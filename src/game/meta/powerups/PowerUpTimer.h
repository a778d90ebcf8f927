#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Text;

/// The countdown of one power-up. Its offer in the shop and its clock on the HUD are shown in turn.
class PowerUpTimer {
public:
    bool IsRunning() const { return timerIsRunning; }
    /// A countdown that runs starts over.
    void Start(float seconds);
    void Stop() { timerIsRunning = false; }
    /// Counts a frame, and tells whether the time ran out in it.
    bool Tick();
    void ShowOffer(bool offered) const;

    Wired<Object> offerObj;
    Wired<Object> timerObj;
    Wired<Text> timerText;

private:
    float secondsLeft = 0;
    bool timerIsRunning = false;
};

}  // namespace brumvale
