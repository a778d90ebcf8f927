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

private:
    struct Solid {
        Handle<Collider> collider;
        std::uint32_t serial;
        std::optional<Shape> lastSeen;
        std::optional<Shape> footprint;
    };

    void AddNewSolids();

    std::vector<Solid> solids_;
    std::uint32_t lastSerial_ = 0;
};

}  // namespace brumvale
