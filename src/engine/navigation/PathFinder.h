#pragma once

#include <DetourNavMeshQuery.h>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace brumvale {

/// Finds ways over a Detour mesh. Only this folder includes it.
class PathFinder {
public:
    explicit PathFinder(const dtNavMesh& mesh);

    /// Works out which polygons hang together. Call it after the mesh has changed.
    void FindIslands();

    /// See `NavMesh::FindPath`. It is empty when there is no floor at all.
    std::vector<Vec3> FindPath(const Vec3& from, const Vec3& to) const;

private:
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    struct Island {
        std::vector<dtPolyRef> polygons;
        float area = 0;
    };

    Island Flood(dtPolyRef seed);
    template <class Accept>
    std::optional<Spot> Nearest(const Vec3& point, Accept acceptIsland) const;
    std::vector<Vec3> Corners(const Spot& start, const Spot& end) const;
    bool Sees(const Vec3& from, const Vec3& to) const;

    const dtNavMesh& mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
    std::vector<Island> islands_;
    std::unordered_map<dtPolyRef, int> islandOf_;
};

}  // namespace brumvale
