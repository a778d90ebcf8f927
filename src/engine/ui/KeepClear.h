#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Object.h"
#include "engine/ui/Frame.h"

namespace brumvale {

/// The figure that what floats in the world keeps off on the screen, so that nothing is ever drawn over him: a
/// character standing at `figure`, `height` tall, and what he carries, which stands on `hands` up to `top` and its
/// `headroom`.
struct KeepClear {
    Handle<Object> figure;
    Handle<Object> hands;
    Handle<Object> top;
    float height = 0;
    float halfWidth = 0;
    float headroom = 0;

    /// In pixels. Empty without a figure, or when he is behind the camera.
    Region OnScreen() const;
    /// Whether `object` is part of the figure: it rides on him rather than keeping off him.
    bool Carries(const Object& object) const;
};

/// Where a point of the world falls on the screen, in pixels, as the billboards there are drawn; empty when it is
/// behind the camera.
std::optional<Vec2> PointOnScreen(const Vec3& point);

/// Where an upright stretch of the world, standing at `base` and facing the camera, falls on the screen, in pixels.
/// Empty when any of it is behind the camera.
Region UprightOnScreen(const Vec3& base, float halfWidth, float height);

/// Moves a box along the screen's x just far enough to leave a region uncovered. It stays on the side it first took
/// until the region is well past the box's middle, or until that side is more crowded than the other, so that it does
/// not flick from side to side.
class Sidestep {
public:
    /// How crowded a place for the box would be: the lower, the better.
    using Crowding = std::function<int(const Region& placed)>;

    /// Whether `box` covers `keepOut`, or comes too near it.
    static bool IsInWay(const Region& box, const Region& keepOut);
    /// How near is too near, for `box`.
    static float Gap(const Region& box);

    /// The pixels to move `box` by, 0 when it leaves `keepOut` uncovered. Without `crowding`, either side is as good.
    /// Until it has `settled` on its side, it goes over only for a less crowded place, not because the region passed.
    float Offset(const Region& box, const Region& keepOut, const Crowding& crowding = {}, bool settled = true);
    /// Whether the last offset went over to the other side.
    bool Crossed() const { return crossed_; }

private:
    int side_ = 0;
    bool crossed_ = false;
};

}  // namespace brumvale
