#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace brumvale {

/// An upright rectangle.
struct Region {
    Vec2 min{0};
    Vec2 max{0};

    static Region Everything() {
        constexpr float kFar = std::numeric_limits<float>::max();
        return {Vec2(-kFar), Vec2(kFar)};
    }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// The point at a fraction of the width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const { return glm::clamp(point, min, max) == point && !IsEmpty(); }
    Region Grown(float margin) const { return {min - margin, max + margin}; }
    Region Within(const Region& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Region& other) const { return !IsEmpty() && !other.IsEmpty() && !Within(other).IsEmpty(); }
    Region Moved(Vec2 by) const { return {min + by, max + by}; }
    /// The least region that holds both. An empty one adds nothing.
    Region Joined(const Region& other) const {
        if (IsEmpty()) return other;
        if (other.IsEmpty()) return *this;
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }

    friend bool operator==(const Region&, const Region&) = default;
};

/// Of the moves that take `box` straight along x, or along y too where `alongY`, to `gap` beyond a side of one of
/// `others`, the shortest that `clear` takes; none when it takes none. It may jump past one to the far side of another.
std::optional<Vec2> ShortestMoveOff(const Region& box, const std::vector<Region>& others, Vec2 gap, bool alongY,
                                    const std::function<bool(const Region&)>& clear);

/// Where a UI element has ended up: its box in its own units, and the way from those to the screen.
struct Frame {
    Mat4 toClip{1};
    Region box;
    Region visible = Region::Everything();  ///< The screen pixels that the scroll views above it leave.

    Vec2 ToScreen(Vec2 local) const;
    /// None when the element is collapsed, seen edge on or behind the camera.
    std::optional<Vec2> ToLocal(Vec2 screenPoint) const;
    Region ScreenBounds() const;
    bool Covers(Vec2 screenPoint, float margin) const;
};

}  // namespace brumvale
