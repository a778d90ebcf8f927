#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed with y up: yaw 0 faces +z, yaw 90 faces +x, and a positive pitch looks down.
// Angles are in degrees.

namespace brumvale {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// The point `t` of the way from `from` to `to`, with `t` clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// The normalised straight blend of two rotations, the short way round, with `t` clamped to 0..1.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

/// `vector` laid onto the ground plane.
inline Vec3 Flat(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

inline float SquaredLength(const Vec3& vector) {
    return glm::dot(vector, vector);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(const Vec3& degrees);
Quat Euler(float pitch, float yaw, float roll);
Quat Yaw(float degrees);

/// The heading of a rotation, from 0 up to 360.
float YawOf(const Quat& rotation);

/// The upright rotation that faces along `direction`; none for a zero vector.
Quat LookRotation(const Vec3& direction);

/// The angle between two rotations; 0 when they differ by no more than rounding.
float AngleBetween(const Quat& a, const Quat& b);

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace brumvale
