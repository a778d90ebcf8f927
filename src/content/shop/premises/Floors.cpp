/*
 * Generates ground coverings as flat models. Most of them go through one grid helper that
 * stretches its cells to fill the plot, and then cover each cell with a coloured quad. Heights are
 * counted in coats, so that coverings laid on top of each other never share a plane. Whatever
 * looks random comes from a hash of cell numbers, which makes the same plot come out the same each
 * time.
 */
#include "content/shop/premises/Floors.h"

#include <cmath>

#include "content/kit/Palette.h"

namespace brumvale {
namespace {

using floorplan::Plot;

// The margin comes off every side, so it must be less than half the plot's shorter side, or the
// corners change places.
Plot Shrunk(const Plot& plot, float margin) {
    return {plot.min + margin, plot.max - margin};
}

void Cover(Model& m, const Plot& plot, Color color, int layer = 0) {
    m.Quad(color, plot.Size(), plot.Centre() + kUp * (kCoat * layer));
}

// Rounds to whole cells, so the real size differs a little from the one asked for: a side of 10
// with cells of 1.6 gives 6.25, hence 6 cells of about 1.67. The minimum of 1 keeps a very narrow
// plot from having no cells and the step from dividing by zero.
glm::ivec2 CellsIn(const Plot& plot, Vec2 size) {
    return glm::max(glm::round(plot.Size() / size), 1.0f);
}

/// Calls `visit(column, row, cell)` for each cell of a grid that fills `plot` exactly.
template <class Visit>
void ForEachCell(const Plot& plot, Vec2 size, Visit visit) {
    const glm::ivec2 count = CellsIn(plot, size);
    const Vec2 step = plot.Size() / Vec2(count);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            visit(column, row, Plot{plot.min + step * Vec2(column, row), plot.min + step * Vec2(column + 1, row + 1)});
        }
    }
}

}  // namespace

float Scatter(int column, int row) {
    // Unsigned arithmetic lets the products wrap without harm, and negative cell numbers work too.
    // The top 16 bits divided by 65536 give at least 0 and always less than 1, so callers may
    // scale the result to an index.
    std::uint32_t hash = static_cast<std::uint32_t>(column) * 73856093u ^ static_cast<std::uint32_t>(row) * 19349663u;
    hash = (hash ^ hash >> 13) * 1274126177u;
    return static_cast<float>(hash >> 16) / 65536;
}

Model Patch(const Plot& plot, Color color, int layer) {
    Model m;
    Cover(m, plot, color, layer);
    return m;
}

Model Tiles(const Plot& plot, Color even, Color odd, float size, int layer) {
    Model m;
    ForEachCell(plot, Vec2(size),
                [&](int column, int row, const Plot& cell) { Cover(m, cell, (column + row) % 2 ? odd : even, layer); });
    return m;
}

Model InlaidTiles(const Plot& plot, Color even, Color odd, Color inlay, float size) {
    Model m = Tiles(plot, even, odd, size);
    ForEachCell(plot, Vec2(size), [&](int column, int row, const Plot& cell) {
        // Sits on the cell's lower corner. Both numbers are odd, so 1 at the least, and no inlay
        // falls on the plot's western or southern edge. Half a coat lifts it off the tiles yet
        // keeps it under a carpet.
        if (column % 2 && row % 2) m.Disc(inlay, size * 0.17f, {cell.min.x, kCoat / 2, cell.min.y}, 4);
    });
    return m;
}

Model Courses(const Plot& plot, Color color, Vec2 size, float unevenness) {
    Model m;
    ForEachCell(plot, {plot.Size().x, size.y}, [&](int, int row, const Plot& course) {
        int column = 0;
        // Odd rows begin half a piece outside the plot and are clipped. With pieces of 2.2 the
        // first one visible is 1.1 long, which staggers the joints.
        for (float x = course.min.x - size.x * 0.5f * (row % 2); x < course.max.x; x += size.x, ++column) {
            const Plot piece{{std::max(x, course.min.x), course.min.y},
                             {std::min(x + size.x, course.max.x), course.max.y}};
            // No piece has the same step of the three as a neighbour.
            const float shade = ((column + row % 2) % 3 + 0.6f * Scatter(column, row)) / 2.6f;
            // The shade is below (2 + 0.6) / 2.6 = 1, so no piece is lightened by more than
            // `unevenness`.
            Cover(m, piece, color.Lighter(unevenness * shade));
        }
    });
    return m;
}

Model Carpet(const Plot& plot, Color color, Color border) {
    // Border, field and line take coats 1, 2 and 3; anything laid on a carpet needs the fourth.
    Model m = Patch(plot, border, 1);
    Cover(m, Shrunk(plot, 0.16f), color, 2);
    const Plot line = Shrunk(plot, 0.34f);
    const Vec3 middle = line.Centre() + kUp * (3 * kCoat);
    const Vec2 size = line.Size();
    m.Quad(border, {size.x, 0.06f}, middle - kForward * (size.y / 2)).Repeat(2, kForward * size.y);
    return m.Quad(border, {0.06f, size.y}, middle - kRight * (size.x / 2)).Repeat(2, kRight * size.x);
}

Model RoundRug(const Vec3& at, float radius, Color color, Color border) {
    Model m;
    m.Disc(border, radius, at + kUp * kCoat, 32).Disc(color, radius - 0.2f, at + kUp * (2 * kCoat), 32);
    return m;
}

Model Soil(const Plot& plot) {
    Model m = Patch(plot, kSoil);
    ForEachCell(Shrunk(plot, 0.8f), Vec2(2.2f), [&](int column, int row, const Plot& cell) {
        // One number decides both what lies in the cell and how far it is shifted: below 0.4 a
        // dark patch, below 0.7 two stones, otherwise nothing. The plot's western edge goes into
        // it so that plots in different places do not repeat one pattern.
        const float chance = Scatter(column + static_cast<int>(plot.min.x), row);
        const Vec3 at = cell.Centre() + Vec3(chance - 0.5f, kCoat, Scatter(row, column) - 0.5f);
        if (chance < 0.4f) {
            m.Disc(kSoil.Darker(0.05f), 0.4f + chance, at, 10).Scale({1.2f, 1, 0.7f});
        } else if (chance < 0.7f) {
            m.Dome(palette::kCream.Darker(0.12f), 0.14f, at, 5).Dome(kSoil.Darker(0.15f), 0.09f, at + kRight * 0.3f, 4);
        }
    });
    return m;
}

Model Lawn(const Plot& plot) {
    constexpr float kStripe = 3;
    constexpr Color kGrass = Rgb(0x8fd968);
    Model m;
    // Stripes are counted from the world's x = 0 and then clipped to the plot. Rounding must go
    // down: a plot that starts at -7 gives -2.33 and so stripe -3, which covers -9 to -6. Cutting
    // off the fraction would give -2 and leave -7 to -6 bare.
    for (int stripe = static_cast<int>(std::floor(plot.min.x / kStripe)); stripe * kStripe < plot.max.x; ++stripe) {
        const Vec2 min{std::max(stripe * kStripe, plot.min.x), plot.min.y};
        const Vec2 max{std::min((stripe + 1) * kStripe, plot.max.x), plot.max.y};
        // One coat below the floor, so paths and pavements at layer 0 cover the grass.
        Cover(m, {min, max}, stripe % 2 ? kGrass : kGrass.Darker(0.04f), -1);
    }
    return m;
}

Model Pavement(const Plot& plot) {
    return Courses(plot, Rgb(0xd5d3e8), {2.2f, 1.5f}, 0.35f);
}

}  // namespace brumvale
