#pragma once

#include <span>
#include <vector>

#include "engine/physics/Shape.h"

namespace brumvale {

/// How the floor is cut into square tiles, and those into cells.
struct TileGrid {
    static constexpr float kCell = 0.15f;
    static constexpr int kTileCells = 64;
    static constexpr float kTile = kCell * kTileCells;
    /// A tile is baked with a rim of its neighbours' cells, so that their edges meet.
    static constexpr int kRimCells = 2;

    Vec2 min;
    Vec2 max;
    float clearance;

    glm::ivec2 Size() const { return glm::ceil((max - min) / kTile); }
};

/// Makes the Detour data for one tile of floor with `footprints` cut out; it is empty when no floor is left.
std::vector<unsigned char> BakeTile(const TileGrid& grid, glm::ivec2 tile, std::span<const Shape> footprints);

}  // namespace brumvale
