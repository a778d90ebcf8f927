/*
 * Turns a closed curve into a table of points with their running distances, so that a distance can
 * be looked up as a position. The constructor fills both lists in step, Update advances and wraps
 * the distance, and PointAt searches the table and interpolates. Speed is even because it is
 * measured in length, not in curve parameter.
 */
#include "engine/navigation/SplineFollower.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>
#include <stdexcept>

#include "engine/scene/Object.h"
#include "engine/timing/Time.h"

namespace brumvale {
namespace {

constexpr int kSamplesPerSpan = 24;
/// The heading is taken between two points this far behind and ahead, like a car's axles.
constexpr float kHalfWheelbase = 0.6f;

/// The point at `t` between `b` and `c`. Tangents are scaled to the span, so unevenly spaced points make no loops.
Vec3 Between(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float t) {
    const float before = glm::distance(a, b);
    const float span = glm::distance(b, c);
    const float after = glm::distance(c, d);
    // Coinciding points would otherwise risk a division by zero below.
    if (span == 0) return b;
    return glm::hermite(b, (c - a) * (span / (before + span)), c, (d - b) * (span / (span + after)), t);
}

}  // namespace

SplineFollower::SplineFollower(const std::vector<Vec3>& points) {
    if (points.size() < 3) throw std::invalid_argument("a closed curve needs three points");
    const auto point = [&](std::size_t i) { return points[i % points.size()]; };
    samples_.push_back(points.front());
    distances_.push_back(0);
    // Counting from size() keeps i - 1 from wrapping below zero; the modulo brings the index back.
    for (std::size_t i = points.size(); i < 2 * points.size(); ++i) {
        // Starts at 1, as the previous span ended on this span's first point. Three points give 1
        // + 3 * 24 = 73 samples, the last back on the first point.
        for (int sample = 1; sample <= kSamplesPerSpan; ++sample) {
            const float t = static_cast<float>(sample) / kSamplesPerSpan;
            const Vec3 next = Between(point(i - 1), point(i), point(i + 1), point(i + 2), t);
            distances_.push_back(distances_.back() + glm::distance(samples_.back(), next));
            samples_.push_back(next);
        }
    }
}

void SplineFollower::Update() {
    // glm::mod rounds down, so a negative speed wraps too: -1 on a length of 10 becomes 9.
    distance = glm::mod(distance + speed * Time::Delta(), Length());
    Owner().SetPosition(PointAt(distance));
    Owner().SetRotation(LookRotation(PointAt(distance + kHalfWheelbase) - PointAt(distance - kHalfWheelbase)));
}

Vec3 SplineFollower::PointAt(float along) const {
    along = std::max(glm::mod(along, Length()), 0.0f);
    // Finds the first distance beyond `along`. As the first entry is 0, next is at least 1, and
    // the divisor below is positive even where samples repeat. For distances 0, 2, 5 and along 3,
    // next is 2 and t is 1/3.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances_, along) - distances_.begin());
    if (next == samples_.size()) return samples_.back();
    const float t = (along - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return Lerp(samples_[next - 1], samples_[next], t);
}

}  // namespace brumvale
