/*
 * Moves both clocks on by one clamped frame: a stall of 2 s adds only a third of a second to real
 * time.
 */
#include "engine/timing/Time.h"

#include <algorithm>

namespace brumvale {

void Time::BeginFrame(float realSeconds) {
    realDelta_ = std::clamp(realSeconds, 0.0f, kLongestFrame);
    delta_ = realDelta_ * scale_;
    realNow_ += realDelta_;
    now_ += delta_;
    ++frame_;
}

}  // namespace brumvale
