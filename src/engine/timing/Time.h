#pragma once

#include <cstdint>

#include "engine/core/Ambient.h"

namespace brumvale {

/// Game time. It moves only when the engine is ticked, so tests step it by hand.
class Time : public Ambient<Time> {
public:
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kLongestFrame = 1.0f / 3;

    /// Scaled seconds of this frame; inside a physics step, the step's time.
    static float Delta() { return Current().inPhysicsStep_ ? kPhysicsStep : Current().delta_; }
    static float RealDelta() { return Current().realDelta_; }

    /// Scaled and real seconds since the engine started.
    static double Now() { return Current().now_; }
    static double RealNow() { return Current().realNow_; }

    /// Whether `now` has reached `deadline`, forgiving the rounding of summed frame times.
    static bool Reached(double now, double deadline) { return now >= deadline - kRounding; }

    static std::int64_t Frame() { return Current().frame_; }

    static float Scale() { return Current().scale_; }
    static void SetScale(float scale) { Current().scale_ = scale; }

    void BeginFrame(float realSeconds);

    /// Runs `step` once for every physics step that has fallen due.
    template <class Step>
    void RunPhysicsSteps(Step&& step) {
        inPhysicsStep_ = true;
        for (; Reached(now_, physicsNow_ + kPhysicsStep); physicsNow_ += kPhysicsStep) step();
        inPhysicsStep_ = false;
    }

private:
    static constexpr double kRounding = 1e-5;

    float scale_ = 1;
    float delta_ = 0;
    float realDelta_ = 0;
    double now_ = 0;
    double realNow_ = 0;
    double physicsNow_ = 0;
    std::int64_t frame_ = 0;
    bool inPhysicsStep_ = false;
};

}  // namespace brumvale
