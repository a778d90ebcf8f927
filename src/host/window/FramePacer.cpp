#include "host/window/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace brumvale {

float FramePacer::WaitForNextFrame(int framesPerSecond) {
    // Counted from when the last frame was due, so that oversleeping does not add up; but lost time is not made up.
    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    due_ = std::max(due_ + period, Clock::now());
    std::this_thread::sleep_until(due_);

    const auto lastStart = std::exchange(frameStart_, Clock::now());
    return std::chrono::duration<float>(frameStart_ - lastStart).count();
}

}  // namespace brumvale
