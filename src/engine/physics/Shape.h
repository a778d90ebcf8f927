#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace brumvale {

/// An upright prism in the world. Seen from above it is a turned rectangle, grown all round by `radius`: a box has no
/// radius, a cylinder no rectangle.
struct Shape {
    static constexpr float kStepHeight = 0.1f;
    static constexpr float kHeadroom = 2.3f;

    Vec2 center{0};
    Vec2 halfSize{0};
    Vec2 xAxis{1, 0};  ///< Of length 1.
    float radius = 0;
    float bottom = 0;
    float top = 0;

    /// How far `point` lies outside the outline, negative inside, and the direction that leads away from it.
    struct Gap {
        float distance;
        Vec2 outward;
    };
    Gap GapTo(const Vec2& point) const;

    /// Half the size of the smallest unturned rectangle around the outline.
    Vec2 Reach() const;
    bool SharesHeightWith(const Shape& other) const { return bottom <= other.top && other.bottom <= top; }
    /// Neither flat enough to step on nor high enough to pass under.
    bool StandsInTheWay() const { return top > kStepHeight && bottom < kHeadroom; }
    bool Overlaps(const Shape& other) const;
    /// The distance at which `ray` enters. A ray that starts inside does not hit.
    std::optional<float> Hit(const Ray& ray) const;

    bool operator==(const Shape&) const = default;
};

/// A point as seen from above.
inline Vec2 OnGround(const Vec3& point) {
    return {point.x, point.z};
}

}  // namespace brumvale
