#pragma once

#include "content/kit/Model.h"
#include "content/shop/Floorplan.h"

namespace brumvale {

// Ground coverings, in world coordinates.

inline constexpr Color kSoil = Rgb(0xe3bd8a);
/// How far one layer of paint or carpet lies above the next.
inline constexpr float kCoat = 0.006f;

/// One colour, `layer` coats above the floor.
Model Patch(const floorplan::Plot& plot, Color color, int layer = 0);
/// Squares of about `size` in two colours.
Model Tiles(const floorplan::Plot& plot, Color even, Color odd, float size, int layer = 0);
/// The same with a small diamond on every other corner.
Model InlaidTiles(const floorplan::Plot& plot, Color even, Color odd, Color inlay, float size);
/// Staggered boards, bricks or flags of slightly uneven shades.
Model Courses(const floorplan::Plot& plot, Color color, Vec2 size, float unevenness);
/// A carpet with a border and a fine line inside it.
Model Carpet(const floorplan::Plot& plot, Color color, Color border);
Model RoundRug(const Vec3& at, float radius, Color color, Color border);
Model Soil(const floorplan::Plot& plot);
/// Mown in stripes that line up from one plot to the next.
Model Lawn(const floorplan::Plot& plot);
Model Pavement(const floorplan::Plot& plot);

/// From 0 to 1, and always the same for one cell. Scenery must not draw on the game's random numbers.
float Scatter(int column, int row);

}  // namespace brumvale
