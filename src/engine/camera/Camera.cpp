/*
 * Turns a shot and a window size into the values that projection needs. Both setters end in
 * Refresh, which derives the half extent and the matrix together, so WorldToScreen, ScreenRay and
 * FieldOfView agree on the same fitted view.
 */
#include "engine/camera/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace brumvale {
namespace {

constexpr float kPortrait = 9.0f / 16;
constexpr float kLandscape = 16.0f / 9;
constexpr float kLandscapeZoom = 0.75f;
constexpr float kWidest = 2.4f;
constexpr float kTallestZoom = 1.6f;

float WidenessOf(float aspect) {
    return Clamp01((aspect - kPortrait) / (kLandscape - kPortrait));
}

/// How much more height than its shot a window of this shape shows.
float ZoomFor(float aspect) {
    // An aspect of 0.45 gives 0.5625 / 0.45 = 1.25 times the height, which keeps the width of a
    // 9:16 window until the limit is met.
    if (aspect < kPortrait) return std::min(kPortrait / aspect, kTallestZoom);
    // Beyond kWidest the height shrinks as the aspect grows, so the width shown stays the same.
    return Lerp(1.0f, kLandscapeZoom, WidenessOf(aspect)) * std::min(kWidest / aspect, 1.0f);
}

}  // namespace

float Camera::Wideness() const {
    return WidenessOf(viewportSize_.x / viewportSize_.y);
}

float Camera::FieldOfView() const {
    return glm::degrees(2 * std::atan(halfExtent_.y));
}

void Camera::SetShot(const Shot& shot) {
    shot_ = shot;
    Refresh();
}

void Camera::SetViewportSize(const Vec2& pixels) {
    // At least one pixel each way, so that a window of size zero never leads to a division by
    // zero.
    viewportSize_ = glm::max(pixels, Vec2(1));
    Refresh();
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    constexpr float kLeastDepth = 1e-6f;
    const Vec3 seen = glm::conjugate(shot_.rotation) * (point - shot_.position);
    // Only the divisor is kept from zero. The true depth is returned in z, where IsOnScreen reads
    // its sign.
    const float depth = std::abs(seen.z) < kLeastDepth ? kLeastDepth : seen.z;
    return {(Vec2(seen) / (halfExtent_ * depth) + 1.0f) * 0.5f * viewportSize_, seen.z};
}

bool Camera::IsOnScreen(const Vec3& point) const {
    const Vec3 screen = WorldToScreen(point);
    return screen.z > 0 && screen.x >= 0 && screen.x <= viewportSize_.x && screen.y >= 0 && screen.y <= viewportSize_.y;
}

Ray Camera::ScreenRay(const Vec2& pixel) const {
    // The reverse of WorldToScreen: the middle pixel becomes 0 and the edges plus or minus the
    // half extent.
    const Vec2 offCenter = (pixel / viewportSize_ * 2.0f - 1.0f) * halfExtent_;
    return {shot_.position, shot_.rotation * glm::normalize(Vec3(offCenter, 1))};
}

void Camera::Refresh() {
    const float aspect = viewportSize_.x / viewportSize_.y;
    halfExtent_ = Vec2(aspect, 1) * std::tan(glm::radians(shot_.fieldOfView) / 2) * ZoomFor(aspect);
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(shot_.rotation)), -shot_.position);
    viewProjection_ = glm::perspective(glm::radians(FieldOfView()), aspect, kNear, kFar) * view;
}

}  // namespace brumvale
