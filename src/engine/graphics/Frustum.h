#pragma once

#include <algorithm>
#include <array>

#include "engine/graphics/Bounds.h"

namespace brumvale {

/// The space that a view takes in, as six planes that face inward.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection = Mat4(1)) {
        const Mat4 rows = glm::transpose(viewProjection);
        planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    /// False only when the box lies wholly outside.
    bool Touches(const Bounds& bounds) const {
        const Vec4 center(bounds.Center(), 1);
        const Vec3 half = bounds.Size() * 0.5f;
        return std::ranges::all_of(planes_, [&](const Vec4& plane) {
            return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace brumvale
