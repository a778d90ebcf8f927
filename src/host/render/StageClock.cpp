/*
 * Splits a frame's time into stages, waiting for the device at each lap so that queued work counts
 * towards the stage that issued it.
 */
#include "host/render/StageClock.h"

#include "host/render/Gl.h"

namespace brumvale {

void StageClock::Start() {
    // Cleared even when timing is off, so that old times do not linger.
    last_ = {};
    if (!enabled_) return;
    glFinish();
    lapStart_ = Clock::now();
}

void StageClock::Lap(Stage stage) {
    if (!enabled_) return;
    glFinish();
    const Clock::time_point now = Clock::now();
    last_[stage] += std::chrono::duration<float, std::milli>(now - lapStart_).count();
    lapStart_ = now;
}

}  // namespace brumvale
