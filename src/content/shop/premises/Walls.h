#pragma once

#include "content/kit/Palette.h"
#include "content/shop/premises/Zone.h"

namespace brumvale {

// Walls and fences run from (x, z) to (x, z), eastwards or northwards, and are solid.

/// The colours of one part of the building.
struct Paint {
    Color wall;
    Color skirting;
    Color tiles;
};

inline constexpr Paint kDonutPaint{Rgb(0xff9cc4), palette::kBerry, palette::kMint};
inline constexpr Paint kPizzaPaint{Rgb(0xf2705c), palette::kForest, palette::kCream};

inline constexpr float kWallThickness = 0.4f;
/// Low enough to hide nobody.
inline constexpr float kLowWall = 0.95f;

void AddLowWall(const Zone& zone, Vec2 from, Vec2 to, const Paint& paint);
/// A low wall with an opening `width` wide around `middle`.
void AddLowWall(const Zone& zone, Vec2 from, Vec2 to, const Paint& paint, const Vec3& middle, float width);
/// The tall, half-tiled wall whose face is the north edge of `plot`.
void AddBackWall(const Zone& zone, const floorplan::Plot& plot, const Paint& paint);
/// Stands `sign` on a pole behind the back wall, so that it looks over it.
void AddRoofSign(const Zone& zone, const MeshPtr& sign, float x);
/// A post with a ball on top, for corners and openings.
void AddPost(const Zone& zone, Vec2 at, const Paint& paint);

void AddFence(const Zone& zone, Vec2 from, Vec2 to);
/// Striped barriers.
void AddRoadblock(const Zone& zone, Vec2 from, Vec2 to);

}  // namespace brumvale
