#pragma once

#include <chrono>

namespace brumvale {

/// Holds a frame rate by sleeping, and measures the frames.
class FramePacer {
public:
    /// Sleeps until the next frame is due and returns the seconds since the last one began.
    float WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point frameStart_ = Clock::now();
    Clock::time_point due_ = frameStart_;
};

}  // namespace brumvale
