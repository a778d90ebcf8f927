#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace brumvale {

/// Keeps the footprints of the live solids. One that moves or grows keeps its last footprint until it stands still,
/// so that furniture springing into place changes the mesh once.
class SolidWatch {
public:
    /// Calls `changed` with each footprint that has come or gone.
    void Update(const std::function<void(const Shape&)>& changed);

    std::vector<Shape> Footprints() const;

    /// The way out of the solids that were moving or growing at the last update, or have come since, as they stand now,
    /// for a point in one of them: paths do not go round those yet. Zero for a point in none.
    Vec2 WayOutOfUnsettled(const Vec2& point, float margin);

private:
    struct Solid {
        Handle<Collider> collider;
        std::uint32_t serial;
        std::optional<Shape> lastSeen;
        std::optional<Shape> footprint;
    };

    void AddNewSolids();

    std::vector<Solid> solids_;
    std::vector<Handle<Collider>> unsettled_;
    std::uint32_t lastSerial_ = 0;
};

}  // namespace brumvale
