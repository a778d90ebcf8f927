#pragma once

#include "engine/scene/Object.h"
#include "engine/timing/Time.h"
#include "engine/ui/Image.h"

namespace brumvale {

/// Counts how long the player has stood by someone, and shows it on a ring.
class HoldTimer {
public:
    explicit HoldTimer(float holdSeconds) : seconds(holdSeconds) {}

    /// Adds a physics step, and tells whether the player has stood by for long enough.
    bool Advance(Image& ring) {
        elapsed += Time::Delta();
        ring.Owner().SetActive(true);
        ring.fillAmount = elapsed / seconds;
        return Time::Reached(elapsed, seconds);
    }

    /// Starts over, with the ring empty.
    void Reset(Image& ring, bool showRing) {
        elapsed = 0;
        ring.fillAmount = 0;
        ring.Owner().SetActive(showRing);
    }

private:
    float seconds;
    float elapsed = 0;
};

}  // namespace brumvale
