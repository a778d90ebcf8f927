/*
 * Turns the wheel to a stop that is known as soon as the turn begins. Spin draws a duration, works
 * out the final angle with the same formula that the tween follows, and returns the segment there.
 * Stop then raises the event for that segment.
 */
#include "game/meta/prizes/WheelSpinner.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/timing/Time.h"
#include "engine/tween/Tween.h"

namespace brumvale {
namespace {

constexpr float kShortestSpin = 2;
constexpr float kLongestSpin = 4;
constexpr float kSlowingSeconds = 1;
/// In degrees a physics step.
constexpr float kSpeed = 20;
constexpr float kFullTurn = 360;

/// Full speed, and then a steady braking that ends at `spinTime`.
float DegreesTurned(float time, float spinTime) {
    // For a spin of 3 seconds, braking stays 0 until second 2 and reaches 1 at the end, so the
    // wheel covers 3 - 1/2 = 2.5 seconds' worth of full speed.
    const float braking = std::max(0.0f, time - (spinTime - kSlowingSeconds));
    return kSpeed / Time::kPhysicsStep * (time - braking * braking / (2 * kSlowingSeconds));
}

}  // namespace

int WheelSpinner::Spin() {
    // A call during a turn draws nothing new and repeats the segment already due.
    if (spinning) return SegmentAt(stopAngle);
    spinning = true;
    const float spinTime = Random::Range(kShortestSpin, kLongestSpin);
    stopAngle = glm::mod(angle - DegreesTurned(spinTime, spinTime), kFullTurn);
    // The tween runs linearly from 0 to `spinTime` in `spinTime` seconds, so its value is the time
    // elapsed.
    Tween::Value(*this, 0, spinTime, spinTime,
                 [this, from = angle, spinTime](float time) { SetAngle(from - DegreesTurned(time, spinTime)); })
        .Eased(Ease::Linear)
        .OnComplete([this] { Stop(); });
    return SegmentAt(stopAngle);
}

// At 45 degrees a segment, 100 degrees gives 2 + 1 = 3, and 360 gives 8 % 8 + 1 = 1.
int WheelSpinner::SegmentAt(float degrees) {
    // Rounding can leave the angle at a full turn.
    return static_cast<int>(degrees / kSegmentDegrees) % kSegments + 1;
}

void WheelSpinner::RestOn(int segment) {
    constexpr float kMiddle = 0.5f;
    SetAngle((static_cast<float>(segment - 1) + kMiddle) * kSegmentDegrees);
}

void WheelSpinner::SetAngle(float degrees) {
    angle = glm::mod(degrees, kFullTurn);
    Owner().SetLocalRotation(Euler(0, 0, angle));
}

void WheelSpinner::Stop() {
    spinning = false;
    // Sets the exact angle Spin reported on, whatever rounding the last tween step left.
    SetAngle(stopAngle);
    onStopped.Raise(SegmentAt(angle));
}

}  // namespace brumvale
