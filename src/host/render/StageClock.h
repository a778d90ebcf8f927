#pragma once

#include <array>
#include <chrono>

namespace brumvale {

/// Times the stages of a frame when it is switched on. It waits for each stage to finish, so a timed frame is a little
/// slower than one that is not; leave it off unless the split is wanted.
class StageClock {
public:
    enum Stage { kList, kShadows, kSurfaces, kFilter, kUi, kStageCount };
    using Times = std::array<float, kStageCount>;  ///< In milliseconds.

    void SetEnabled(bool enabled) { enabled_ = enabled; }

    /// Marks the start of a frame.
    void Start();
    /// Adds the time since the last lap to `stage`, which may be timed in parts.
    void Lap(Stage stage);

    /// Of the last frame, all zero unless it was timed.
    const Times& Last() const { return last_; }

private:
    using Clock = std::chrono::steady_clock;

    bool enabled_ = false;
    Clock::time_point lapStart_;
    Times last_{};
};

}  // namespace brumvale
