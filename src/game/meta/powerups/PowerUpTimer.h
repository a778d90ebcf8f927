#pragma once

#include "engine/scene/Object.h"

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

    Handle<Object> offerObj;
    Handle<Object> timerObj;
    Handle<Text> timerText;

private:
    float secondsLeft = 0;
    bool timerIsRunning = false;
};

}  // namespace brumvale
