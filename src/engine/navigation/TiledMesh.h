#pragma once

#include <DetourNavMesh.h>
#include <span>
#include <vector>

#include "engine/navigation/TileBaker.h"

namespace brumvale {

/// The Detour mesh behind a `NavMesh`, and which of its tiles are out of date. Only this folder includes it.
class TiledMesh {
public:
    explicit TiledMesh(const TileGrid& grid);

    void MarkStale(const Shape& footprint);
    bool IsCurrent() const;
    /// Bakes `count` stale tiles at most.
    void Bake(int count, std::span<const Shape> footprints);

    const TileGrid& Grid() const { return grid_; }
    const dtNavMesh& Detour() const { return mesh_; }

private:
    struct Tile {
        std::vector<unsigned char> data;
        dtTileRef ref = 0;
        bool stale = true;
    };

    TileGrid grid_;
    /// Before the mesh, which points into their data.
    std::vector<Tile> tiles_;
    dtNavMesh mesh_;
};

}  // namespace brumvale
