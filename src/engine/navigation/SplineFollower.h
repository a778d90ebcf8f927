#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace brumvale {

/// Carries its object round a closed curve through world points at an even speed, facing ahead, while it is enabled.
class SplineFollower : public Component {
public:
    /// Needs three points or more. The object starts on the first.
    explicit SplineFollower(const std::vector<Vec3>& points);

    void Update() override;

    float Length() const { return distances_.back(); }

    float speed = 1;
    /// How far along the curve the object is.
    float distance = 0;

private:
    Vec3 PointAt(float along) const;

    std::vector<Vec3> samples_;
    std::vector<float> distances_;
};

}  // namespace brumvale
