/*
 * Rotation and movement helpers that keep to the left-handed, y-up convention of the header. The
 * stepping functions measure what is left and land exactly on the target once it is within reach.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace brumvale {

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; a negative dot product means that
    // blending towards `to` itself would go the long way round.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - t) + nearer * t);
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // With 10 to go and a limit of 3, this moves 0.3 of the way. A distance of 0 returns early
    // when the limit is 0 or more, so nothing is divided by it.
    return distance <= maxDistance ? to : from + (to - from) * (maxDistance / distance);
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Quat Euler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3{0, 1, 0}) * glm::angleAxis(radians.x, Vec3{1, 0, 0}) *
           glm::angleAxis(radians.z, Vec3{0, 0, 1});
}

Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}

Quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3{0, 1, 0});
}

float YawOf(const Quat& rotation) {
    const Vec3 forward = rotation * kForward;
    // atan2 gives -180 to 180, so -90 becomes 270, while 90 becomes 450 and wraps back to 90.
    return std::fmod(glm::degrees(std::atan2(forward.x, forward.z)) + 360, 360.0f);
}

Quat LookRotation(const Vec3& direction) {
    const float yaw = std::atan2(direction.x, direction.z);
    const float pitch = std::atan2(-direction.y, glm::length(Flat(direction)));
    return Euler(glm::degrees(pitch), glm::degrees(yaw), 0);
}

float AngleBetween(const Quat& a, const Quat& b) {
    constexpr float kSame = 0.999999f;
    const float cosine = std::abs(glm::dot(a, b));
    // Rounding can push the cosine above 1, where acos has no answer. The cut-off makes angles
    // below about 0.16 degrees read as 0.
    return cosine > kSame ? 0 : glm::degrees(2 * std::acos(cosine));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace brumvale
