#pragma once

#include "engine/camera/Camera.h"

namespace brumvale {

/// High in the sky and to the right of the playing view, so that shadows fall beside things and not behind them.
inline const Vec3 kToSun = glm::normalize(Vec3(0.36f, 0.84f, -0.42f));

/// The sun's view of the ground that the camera sees, for a shadow map of a given size.
struct SunView {
    SunView() = default;
    SunView(const Camera& camera, const Vec2& mapSize);

    /// The same view with `texels` more of the map on every side, and as much more depth in front and behind.
    SunView Widened(const glm::ivec2& texels) const;

    /// Whether everything that `other` takes in lies within this view, at the same texel size and turn.
    bool Covers(const SunView& other) const;

    Mat4 viewProjection{1};
    float texelSize = 0;  ///< In world units.
    glm::ivec2 mapSize{0};

private:
    Mat4 view_{1};  ///< Turned towards the sun; the projection is a box of it.
    Vec3 low_{0};
    Vec3 high_{0};
};

}  // namespace brumvale
