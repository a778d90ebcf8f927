/*
 * Answers path queries over a Detour mesh. FindIslands groups connected polygons and sums their
 * areas, and Nearest uses those groups to choose start and end on one island, so that a way
 * between them exists. FindPath then takes the corridor's corners from Corners and drops those
 * that Sees shows to be needless. The islands must be worked out again after a mesh change, before
 * the next search.
 */
#include "engine/navigation/PathFinder.h"

#include <DetourCommon.h>
#include <array>
#include <limits>
#include <stdexcept>

#include "engine/core/Lists.h"

namespace brumvale {
namespace {

constexpr int kSearchNodes = 4096;
constexpr int kLongestPath = 512;
/// Anything smaller is a scrap between pieces of furniture, on which nobody may be stranded.
constexpr float kSmallestRoom = 4;
// Half the size of the box searched first around a point, in world units.
constexpr float kNearby = 1;
/// A corner lies on the very edge of the mesh, where a ray could start on either side.
constexpr float kInset = 0.01f;

// Cuts the polygon into a fan of triangles from vertex 0. dtTriArea2D gives twice the signed area,
// hence the halving: a 2 by 3 rectangle is two triangles of 3, so 6.
float AreaOf(const dtMeshTile& tile, const dtPoly& polygon) {
    const auto vertex = [&](int i) { return &tile.verts[polygon.verts[i] * 3]; };
    float area = 0;
    for (int i = 2; i < polygon.vertCount; ++i) area += std::abs(dtTriArea2D(vertex(0), vertex(i - 1), vertex(i))) / 2;
    return area;
}

}  // namespace

// Only a reference is kept, so the mesh must outlive the finder.
PathFinder::PathFinder(const dtNavMesh& mesh) : mesh_(mesh) {
    if (dtStatusFailed(query_.init(&mesh, kSearchNodes))) throw std::runtime_error("cannot search the navigation mesh");
}

void PathFinder::FindIslands() {
    islands_.clear();
    islandOf_.clear();
    for (int t = 0; t < mesh_.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh_.getTile(t);
        // An unused tile slot has no header.
        for (int p = 0; tile->header && p < tile->header->polyCount; ++p) {
            const dtPolyRef polygon = mesh_.getPolyRefBase(tile) | static_cast<dtPolyRef>(p);
            // Count(islands_) is the index the new island is about to get. Flood uses the same
            // number, because the island is pushed only after Flood returns.
            if (islandOf_.emplace(polygon, Count(islands_)).second) islands_.push_back(Flood(polygon));
        }
    }
}

PathFinder::Island PathFinder::Flood(dtPolyRef seed) {
    Island island{{seed}};
    // The list is also the queue of the flood and grows during the loop, so it is walked by index:
    // push_back may invalidate iterators.
    for (std::size_t i = 0; i < island.polygons.size(); ++i) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh_.getTileAndPolyByRefUnsafe(island.polygons[i], &tile, &polygon);
        island.area += AreaOf(*tile, *polygon);
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            const dtPolyRef neighbour = tile->links[link].ref;
            if (islandOf_.emplace(neighbour, Count(islands_)).second) island.polygons.push_back(neighbour);
        }
    }
    return island;
}

template <class Accept>
std::optional<PathFinder::Spot> PathFinder::Nearest(const Vec3& point, Accept acceptIsland) const {
    Spot spot;
    const Vec3 box(kNearby);
    query_.findNearestPoly(&point.x, &box.x, &filter_, &spot.polygon, &spot.point.x);
    // Throws if the polygon is unknown to islandOf_, as after a mesh change without FindIslands.
    if (spot.polygon && acceptIsland(islandOf_.at(spot.polygon))) return spot;

    // Nothing acceptable is close by, so all polygons of the accepted islands are compared.
    std::optional<Spot> nearest;
    for (int island = 0; island < Count(islands_); ++island) {
        if (!acceptIsland(island)) continue;
        for (const dtPolyRef polygon : islands_[island].polygons) {
            spot.polygon = polygon;
            query_.closestPointOnPolyBoundary(polygon, &point.x, &spot.point.x);
            if (!nearest || SquaredLength(spot.point - point) < SquaredLength(nearest->point - point)) nearest = spot;
        }
    }
    return nearest;
}

std::vector<Vec3> PathFinder::FindPath(const Vec3& from, const Vec3& to) const {
    const auto start = Nearest(Flat(from), [&](int island) { return islands_[island].area >= kSmallestRoom; });
    if (!start) return {};
    // The start's own island is accepted and has at least one polygon, so there is an end and
    // value() does not throw.
    const auto end = Nearest(Flat(to), [own = islandOf_.at(start->polygon)](int island) { return island == own; });
    const std::vector<Vec3> corners = Corners(*start, end.value());

    // The search measures from edge to edge and so takes detours where polygons are large: skip what can be skipped.
    std::vector<Vec3> path{Flat(start->point)};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        // With corners A, B, C, D, B is dropped if A sees C. C is then tested from A against D,
        // since A is still the last corner kept. The final corner always stays.
        if (i + 1 == corners.size() || !Sees(path.back(), corners[i + 1])) path.push_back(Flat(corners[i]));
    }
    return path;
}

std::vector<Vec3> PathFinder::Corners(const Spot& start, const Spot& end) const {
    std::array<dtPolyRef, kLongestPath> corridor;
    int length = 0;
    query_.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter_, corridor.data(), &length,
                    kLongestPath);
    // Room for a corner per polygon of the corridor and for both ends. If the search fails, count
    // stays 0 and the result is empty.
    std::vector<Vec3> corners(length + 2);
    int count = 0;
    query_.findStraightPath(&start.point.x, &end.point.x, corridor.data(), length, &corners.front().x, nullptr, nullptr,
                            &count, Count(corners));
    corners.resize(count);
    return corners;
}

bool PathFinder::Sees(const Vec3& from, const Vec3& to) const {
    const Vec3 start = MoveTowards(from, to, kInset);
    const Vec3 end = MoveTowards(to, from, kInset);
    const Vec3 box(kInset, kNearby, kInset);
    dtPolyRef polygon = 0;
    query_.findNearestPoly(&start.x, &box.x, &filter_, &polygon, nullptr);
    dtRaycastHit hit{};
    // Detour sets t to a huge value when the ray meets no wall, and otherwise to the fraction of
    // the way to the wall.
    return polygon && dtStatusSucceed(query_.raycast(polygon, &start.x, &end.x, &filter_, 0, &hit)) && hit.t >= 1;
}

}  // namespace brumvale
