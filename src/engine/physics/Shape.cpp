/*
 * Answers distance, reach, overlap and ray questions about upright shapes. Vectors are first
 * turned into a shape's own axes, where its rectangle lies straight, and height is handled apart
 * as a plain interval. Overlap builds on the others: a round shape asks for the distance to the
 * other one, and two boxes compare their reach along shared directions.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace brumvale {
namespace {

Vec2 Across(const Vec2& axis) {
    return {-axis.y, axis.x};
}

Vec2 InAxesOf(const Shape& shape, const Vec2& vector) {
    return {glm::dot(vector, shape.xAxis), glm::dot(vector, Across(shape.xAxis))};
}

// How far the outline extends from its center along `direction`, which must have length 1 because
// the radius is added unscaled.
float ReachAlong(const Shape& shape, const Vec2& direction) {
    return glm::dot(glm::abs(InAxesOf(shape, direction)), shape.halfSize) + shape.radius;
}

/// The stretch of a ray that lies inside everything it has been cut by.
struct Stretch {
    float enter = -std::numeric_limits<float>::max();
    float leave = std::numeric_limits<float>::max();

    void Cut(float from, float to) {
        enter = std::max(enter, std::min(from, to));
        leave = std::min(leave, std::max(from, to));
    }
    // Later cuts can only lower `leave`, so the stretch ends with `enter` either negative or
    // beyond it, and `Hit` rejects both.
    void Miss() { leave = -1; }

    void CutBySlab(float origin, float direction, float low, float high) {
        if (direction != 0) {
            Cut((low - origin) / direction, (high - origin) / direction);
        } else if (origin < low || origin > high) {
            Miss();
        }
    }

    void CutByCircle(const Vec2& origin, const Vec2& direction, float radius) {
        const float a = glm::dot(direction, direction);
        const float b = glm::dot(origin, direction);
        const float c = glm::dot(origin, origin) - radius * radius;
        const float discriminant = b * b - a * c;
        // With `a` at 0 the ray is vertical: it misses if it starts outside the circle, and
        // otherwise the circle cuts nothing.
        if (a == 0 ? c > 0 : discriminant < 0) return Miss();
        if (a > 0) Cut((-b - std::sqrt(discriminant)) / a, (-b + std::sqrt(discriminant)) / a);
    }
};

}  // namespace

Shape::Gap Shape::GapTo(const Vec2& point) const {
    const Vec2 local = InAxesOf(*this, point - center);
    const Vec2 beyond = glm::abs(local) - halfSize;
    float distance = std::max(beyond.x, beyond.y);
    Vec2 away = beyond.x > beyond.y ? Vec2(1, 0) : Vec2(0, 1);
    // Past both sides the nearest point is a corner: 3 and 4 beyond give a distance of 5 and the
    // direction (0.6, 0.8). Elsewhere the side with the larger value is nearest.
    if (beyond.x > 0 && beyond.y > 0) {
        distance = std::hypot(beyond.x, beyond.y);
        away = beyond / distance;
    }
    return {distance - radius, xAxis * std::copysign(away.x, local.x) + Across(xAxis) * std::copysign(away.y, local.y)};
}

Vec2 Shape::Reach() const {
    return {ReachAlong(*this, {1, 0}), ReachAlong(*this, {0, 1})};
}

bool Shape::Overlaps(const Shape& other) const {
    if (!SharesHeightWith(other)) return false;
    if (radius > 0) return other.GapTo(center).distance <= radius;
    if (other.radius > 0) return other.Overlaps(*this);
    // Two rectangles are apart only if a gap shows along one of their side directions, so all four
    // must be checked.
    return std::ranges::all_of(std::array{xAxis, Across(xAxis), other.xAxis, Across(other.xAxis)}, [&](Vec2 axis) {
        return std::abs(glm::dot(other.center - center, axis)) <= ReachAlong(*this, axis) + ReachAlong(other, axis);
    });
}

std::optional<float> Shape::Hit(const Ray& ray) const {
    const Vec2 origin = InAxesOf(*this, OnGround(ray.origin) - center);
    const Vec2 direction = InAxesOf(*this, OnGround(ray.direction));
    Stretch inside;
    inside.CutBySlab(ray.origin.y, ray.direction.y, bottom, top);
    if (radius > 0) {
        inside.CutByCircle(origin, direction, radius);
    } else {
        inside.CutBySlab(origin.x, direction.x, -halfSize.x, halfSize.x);
        inside.CutBySlab(origin.y, direction.y, -halfSize.y, halfSize.y);
    }
    // A negative `enter` means that the ray starts inside or has the shape behind it. The result
    // counts in lengths of the ray's direction.
    if (inside.enter < 0 || inside.enter > inside.leave) return std::nullopt;
    return inside.enter;
}

}  // namespace brumvale
