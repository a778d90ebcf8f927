#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace brumvale {

class PathFinder;
class SolidWatch;
class TiledMesh;

/// The floor that path agents walk: a rectangle at height 0, less every live solid. A solid counts once it has stopped
/// moving and growing, and the tiles it touches are baked again a few to a frame.
/// A scene has one; without it, agents walk in straight lines.
class NavMesh : public Component {
public:
    /// The corners are (x, z). Paths keep `clearance` away from solids.
    NavMesh(const Vec2& min, const Vec2& max, float clearance = 0.4f);
    ~NavMesh() override;

    void Awake() override { instance = this; }
    void Update() override;

    /// False while tiles wait to be baked.
    bool IsReady() const { return ready_; }
    /// Changes whenever paths may have.
    int Version() const { return version_; }

    /// The corners of the way to `to`, or to the nearest point to it that can be reached. The first is the point of the
    /// mesh nearest to `from`. A goal that is only too close to a solid can be reached.
    std::vector<Vec3> FindPath(const Vec3& from, const Vec3& to) const;

    /// The way out of a solid that has not stopped moving or growing, for a point in it, as for someone that a table
    /// springs up on. Zero for a point in none.
    Vec2 WayOutOfUnsettled(const Vec2& point);

    static inline Handle<NavMesh> instance;

private:
    std::unique_ptr<TiledMesh> mesh_;
    std::unique_ptr<PathFinder> finder_;
    std::unique_ptr<SolidWatch> solids_;
    int version_ = 0;
    bool ready_ = false;
};

}  // namespace brumvale
