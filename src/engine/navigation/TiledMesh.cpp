/*
 * Keeps a Detour mesh in step with the solids, tile by tile. MarkStale flags the tiles a footprint
 * can affect, and Bake replaces a limited number of them per call, until IsCurrent finds none
 * left.
 */
#include "engine/navigation/TiledMesh.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Lists.h"

namespace brumvale {

TiledMesh::TiledMesh(const TileGrid& grid) : grid_(grid), tiles_(grid.Size().x * grid.Size().y) {
    constexpr int kMostPolygonsInATile = 1024;
    const dtNavMeshParams params{
        {grid.min.x, 0, grid.min.y}, TileGrid::kTile, TileGrid::kTile, Count(tiles_), kMostPolygonsInATile};
    if (dtStatusFailed(mesh_.init(&params))) throw std::runtime_error("cannot make the navigation mesh");
}

void TiledMesh::MarkStale(const Shape& footprint) {
    // A solid also alters tiles whose rim it reaches: with a clearance of 0.4, those up to 0.4 +
    // 0.3 = 0.7 away.
    const Vec2 reach = footprint.Reach() + grid_.clearance + TileGrid::kRimCells * TileGrid::kCell;
    const auto tileAt = [&](Vec2 point) { return glm::ivec2(glm::floor((point - grid_.min) / TileGrid::kTile)); };
    const glm::ivec2 first = glm::max(tileAt(footprint.center - reach), 0);
    const glm::ivec2 last = glm::min(tileAt(footprint.center + reach), grid_.Size() - 1);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) tiles_[z * grid_.Size().x + x].stale = true;
    }
}

bool TiledMesh::IsCurrent() const {
    return std::ranges::none_of(tiles_, &Tile::stale);
}

void TiledMesh::Bake(int count, std::span<const Shape> footprints) {
    const int columns = grid_.Size().x;
    // With a count of 2 and tiles 1, 4 and 7 stale, 1 and 4 are baked and 7 waits.
    for (int i = 0; i < Count(tiles_) && count > 0; ++i) {
        Tile& tile = tiles_[i];
        if (!std::exchange(tile.stale, false)) continue;
        --count;
        // Must come before the data is replaced, as the mesh still points into the old buffer.
        if (tile.ref) mesh_.removeTile(std::exchange(tile.ref, 0), nullptr, nullptr);
        tile.data = BakeTile(grid_, {i % columns, i / columns}, footprints);
        // Without the flag to free data, the buffer stays the tile's own and must outlive its
        // place in the mesh.
        if (!tile.data.empty() && dtStatusFailed(mesh_.addTile(tile.data.data(), Count(tile.data), 0, 0, &tile.ref))) {
            throw std::runtime_error("cannot add a tile to the navigation mesh");
        }
    }
}

}  // namespace brumvale
