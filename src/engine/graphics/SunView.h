#pragma once

#include "engine/camera/Camera.h"

namespace brumvale {

/// High in the sky and to the right of the playing view, so that shadows fall beside things and not behind them.
inline const Vec3 kToSun = glm::normalize(Vec3(0.36f, 0.84f, -0.42f));

/// The sun's view of the ground that the camera sees, for a shadow map of a given size.
struct SunView {
    SunView() = default;
    SunView(const Camera& camera, const Vec2& mapSize);

    Mat4 viewProjection{1};
    float texelSize = 0;  ///< In world units.
};

}  // namespace brumvale
