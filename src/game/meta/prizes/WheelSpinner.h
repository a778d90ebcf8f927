#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace brumvale {

/// Turns its object like a wheel of fortune. The segments lie clockwise from the pointer at the top.
class WheelSpinner : public Component {
public:
    static constexpr int kSegments = 8;
    static constexpr float kSegmentDegrees = 360.0f / kSegments;

    /// The turn runs to its end even if the wheel is hidden meanwhile. Returns the segment it will stop on, which is
    /// drawn now.
    int Spin();
    bool IsSpinning() const { return spinning; }
    /// Stands the wheel still with the middle of `segment` under the pointer, as a turn that stopped there would.
    void RestOn(int segment);

    /// Tells the segment under the pointer, from 1.
    Event<int> onStopped;

private:
    static int SegmentAt(float degrees);
    void SetAngle(float degrees);
    void Stop();

    float angle = 0;
    /// Where the turn under way ends.
    float stopAngle = 0;
    bool spinning = false;
};

}  // namespace brumvale
