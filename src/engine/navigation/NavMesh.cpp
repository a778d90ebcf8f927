#include "engine/navigation/NavMesh.h"

#include "engine/navigation/PathFinder.h"
#include "engine/navigation/SolidWatch.h"
#include "engine/navigation/TiledMesh.h"

namespace brumvale {
namespace {

/// A count, not a time, so that the same game is played on every machine.
constexpr int kTilesPerFrame = 4;
/// How far beyond its edge a solid that springs up puts whoever it springs up on.
constexpr float kSpringMargin = 0.02f;

}  // namespace

NavMesh::NavMesh(const Vec2& min, const Vec2& max, float clearance)
    : mesh_(std::make_unique<TiledMesh>(TileGrid{min, max, clearance})),
      finder_(std::make_unique<PathFinder>(mesh_->Detour())),
      solids_(std::make_unique<SolidWatch>()) {}

NavMesh::~NavMesh() = default;

void NavMesh::Update() {
    solids_->Update([this](const Shape& footprint) {
        mesh_->MarkStale(footprint);
        ready_ = false;
    });
    if (ready_) return;
    mesh_->Bake(kTilesPerFrame, solids_->Footprints());
    if (!mesh_->IsCurrent()) return;
    finder_->FindIslands();
    ready_ = true;
    ++version_;
}

Vec2 NavMesh::WayOutOfUnsettled(const Vec2& point) {
    return solids_->WayOutOfUnsettled(point, kSpringMargin);
}

std::vector<Vec3> NavMesh::FindPath(const Vec3& from, const Vec3& to) const {
    // How far from the mesh a point can lie without being inside a solid.
    const float margin = mesh_->Grid().clearance + 2 * TileGrid::kCell;
    const Vec3 goal = Flat(to);
    if (glm::distance(Flat(from), goal) <= margin) return {goal};
    if (!ready_) return {};

    std::vector<Vec3> path = finder_->FindPath(from, to);
    if (!path.empty() && glm::distance(path.back(), goal) <= margin) path.push_back(goal);
    return path;
}

}  // namespace brumvale
