#include "engine/graphics/SunView.h"

#include <glm/gtc/matrix_transform.hpp>
#include <initializer_list>
#include <limits>

#include "engine/graphics/Bounds.h"

namespace brumvale {
namespace {

constexpr float kShadowedHeight = 4;  ///< Shadows fall on things up to this high.
constexpr float kShadowRange = 90;
constexpr float kCasterReach = 25;  ///< How far toward the sun a caster may stand.
constexpr float kSizeStep = 2;

/// Where `ray` comes down to `height`, or its end if it does not within the range of shadows.
Vec3 Landing(const Ray& ray, float height) {
    const float distance = ray.direction.y < 0 ? (height - ray.origin.y) / ray.direction.y : kShadowRange;
    return ray.At(glm::clamp(distance, 0.0f, kShadowRange));
}

}  // namespace

SunView::SunView(const Camera& camera, const Vec2& mapSize) : mapSize(mapSize) {
    // Turned to lie along the camera's view, so that little of the map is spent on what is off screen.
    const Mat4& view = view_ = glm::lookAt(Vec3(0), -kToSun, glm::cross(camera.Rotation() * kRight, kUp));

    constexpr float kEndless = std::numeric_limits<float>::max();
    Bounds seen{Vec3(kEndless), Vec3(-kEndless)};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Ray ray = camera.ScreenRay(corner * camera.ViewportSize());
        for (const float height : {0.0f, kShadowedHeight}) seen.Include(view * Vec4(Landing(ray, height), 1));
    }

    // The size moves in steps and the middle in whole texels: otherwise shadows' edges crawl as the camera follows.
    const Vec2 size = (glm::round(Vec2(seen.Size()) / kSizeStep) + 1.0f) * kSizeStep;
    const Vec2 texel = size / mapSize;
    const Vec2 low = glm::round(Vec2(seen.Center()) / texel) * texel - size / 2.0f;
    low_ = Vec3(low, seen.min.z - kCasterReach);
    high_ = Vec3(low + size, seen.max.z + kSizeStep);
    texelSize = std::max(texel.x, texel.y);
    viewProjection = glm::ortho(low_.x, high_.x, low_.y, high_.y, low_.z, high_.z) * view;
}

SunView SunView::Widened(const glm::ivec2& texels) const {
    SunView wide = *this;
    const Vec2 texel = Vec2(high_ - low_) / Vec2(mapSize);
    const Vec2 across = Vec2(texels) * texel;
    const Vec3 margin(across, std::max(across.x, across.y));
    wide.mapSize += 2 * texels;
    wide.low_ -= margin;
    wide.high_ += margin;
    wide.viewProjection =
        glm::ortho(wide.low_.x, wide.high_.x, wide.low_.y, wide.high_.y, wide.low_.z, wide.high_.z) * view_;
    return wide;
}

bool SunView::Covers(const SunView& other) const {
    constexpr float kSameTexel = 1e-4f;
    return view_ == other.view_ && std::abs(texelSize - other.texelSize) < kSameTexel * texelSize &&
           glm::all(glm::lessThanEqual(low_, other.low_)) && glm::all(glm::lessThanEqual(other.high_, high_));
}

}  // namespace brumvale
