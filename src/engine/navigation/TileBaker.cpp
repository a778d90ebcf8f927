/*
 * Bakes one square of flat floor into a Detour tile. BakeTile marks the cells too near a
 * footprint, lays a thin span of floor in the others, and lets Recast turn these into regions,
 * outlines and polygons, which ToDetour packs into bytes. A failing library step throws, whereas a
 * tile without floor gives an empty result.
 */
#include "engine/navigation/TileBaker.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <algorithm>
#include <bitset>
#include <memory>
#include <stdexcept>

namespace brumvale {
namespace {

constexpr float kCell = TileGrid::kCell;
// 64 cells and a rim of 2 on both sides: 68.
constexpr int kSide = TileGrid::kTileCells + 2 * TileGrid::kRimCells;
/// In cells. The floor is flat, so the heights only need to be plausible.
constexpr int kWalkerHeight = 4;
constexpr int kClimb = 1;
constexpr float kOutlineError = 1.1f;

using Cells = std::bitset<kSide * kSide>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot bake a tile of the navigation mesh");
}

Vec2 CellCenter(const Vec2& corner, int x, int z) {
    return corner + (Vec2(x, z) + 0.5f) * kCell;
}

Cells BlockedCells(const Vec2& corner, std::span<const Shape> footprints, float clearance) {
    Cells blocked;
    for (const Shape& shape : footprints) {
        const Vec2 reach = shape.Reach() + clearance;
        // Both ends are clamped to the tile. For a shape beyond it, last comes out below first and
        // the loops do not run.
        const glm::ivec2 first = glm::max(glm::floor((shape.center - reach - corner) / kCell), 0.0f);
        const glm::ivec2 last = glm::min(glm::floor((shape.center + reach - corner) / kCell), kSide - 1.0f);
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                // Clearance is measured here from the cell's middle, so the floor is not eroded
                // again later.
                if (shape.GapTo(CellCenter(corner, x, z)).distance < clearance) blocked.set(z * kSide + x);
            }
        }
    }
    return blocked;
}

std::vector<unsigned char> ToDetour(rcPolyMesh& polygons, glm::ivec2 tile) {
    // Detour refuses to build a tile without polygons, and Require would turn that into an
    // exception.
    if (polygons.npolys == 0) return {};
    // A default dtQueryFilter passes only polygons with at least one flag set.
    std::fill_n(polygons.flags, polygons.npolys, 1);

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = polygons.flags;
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = tile.x;
    params.tileY = tile.y;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.walkableHeight = kWalkerHeight * kCell;
    params.walkableClimb = kClimb * kCell;
    params.cs = params.ch = kCell;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // Detour allocated the buffer, so dtFree must release it, even if copying it into the vector
    // throws.
    const std::unique_ptr<unsigned char, void (*)(void*)> owned(data, dtFree);
    return {data, data + size};
}

}  // namespace

std::vector<unsigned char> BakeTile(const TileGrid& grid, glm::ivec2 tile, std::span<const Shape> footprints) {
    // The rim shifts the corner outwards: with min at (0, 0), tile (1, 0) starts at x = 9.6 - 0.3
    // = 9.3.
    const Vec2 corner = grid.min + Vec2(tile) * TileGrid::kTile - TileGrid::kRimCells * kCell;
    // One cell below zero, so that the top of a span from 0 to 1 lies at height 0.
    const Vec3 low(corner.x, -kCell, corner.y);
    const Vec3 high = low + Vec3(kSide, 2 * kWalkerHeight, kSide) * kCell;
    const Cells blocked = BlockedCells(corner, footprints, grid.clearance);

    rcContext context(false);
    rcHeightfield field;
    Require(rcCreateHeightfield(&context, field, kSide, kSide, &low.x, &high.x, kCell, kCell));
    for (int z = 0; z < kSide; ++z) {
        for (int x = 0; x < kSide; ++x) {
            const Vec2 center = CellCenter(corner, x, z);
            // Clamping changes a center that lies outside the floor, so rim cells past the outer
            // edge get no span.
            if (blocked[z * kSide + x] || glm::clamp(center, grid.min, grid.max) != center) continue;
            Require(rcAddSpan(&context, field, x, z, 0, 1, RC_WALKABLE_AREA, kClimb));
        }
    }

    rcCompactHeightfield floor;
    Require(rcBuildCompactHeightfield(&context, kWalkerHeight, kClimb, field, floor));
    // The rim is passed as the border: it shapes the regions at the tile's edge but yields no
    // polygons itself. The zeros keep small regions from being dropped or merged.
    Require(rcBuildRegionsMonotone(&context, floor, TileGrid::kRimCells, 0, 0));
    rcContourSet outlines;
    Require(rcBuildContours(&context, floor, kOutlineError, 0, outlines));
    if (outlines.nconts == 0) return {};
    rcPolyMesh polygons;
    Require(rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons));
    return ToDetour(polygons, tile);
}

}  // namespace brumvale
