/*
 * Measures how far the shape's edge is from the middle of each block of pixels, and stores that as
 * alpha. Distances along the rows come first, so that a block then needs one look per nearby row
 * instead of a search of the whole square.
 */
#include "engine/ui/paint/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace brumvale {
namespace {

/// For each pixel, how far to the left or right the nearest one on the other side of the edge is, up to `reach`.
std::vector<int> RowDistances(const std::vector<char>& inside, int width, int reach) {
    std::vector<int> distances(inside.size(), reach);
    for (std::size_t row = 0; row < inside.size(); row += width) {
        const char* in = &inside[row];
        int* out = &distances[row];
        // The first pass carries distances rightwards, the second leftwards: 0 0 1 1 1 with reach
        // 9 gives 9 9 1 2 3, then 2 1 1 2 3.
        for (int x = 1; x < width; ++x) out[x] = in[x] != in[x - 1] ? 1 : std::min(reach, out[x - 1] + 1);
        for (int x = width - 2; x >= 0; --x) out[x] = in[x] != in[x + 1] ? 1 : std::min(out[x], out[x + 1] + 1);
    }
    return distances;
}

}  // namespace

Bitmap DistanceField(const Bitmap& shape, int reduction, int spread) {
    const glm::ivec2 size = shape.Size();
    // One more than the spread, since half a pixel is taken off below and alpha must still get to
    // 0.
    const int reach = spread * reduction + 1;
    std::vector<char> inside(static_cast<std::size_t>(size.x) * size.y);
    std::transform(shape.Data(), shape.Data() + inside.size(), inside.begin(),
                   [](const PackedColor& pixel) { return pixel.a > 127; });
    const std::vector<int> across = RowDistances(inside, size.x, reach);

    const auto signedDistance = [&](int x, int y) {
        const char side = inside[y * size.x + x];
        int nearest = reach * reach;
        for (int row = std::max(0, y - reach); row < std::min(size.y, y + reach); ++row) {
            const int index = row * size.x + x;
            // A pixel on the other side is itself the nearest in its row.
            const int dx = inside[index] == side ? across[index] : 0;
            nearest = std::min(nearest, dx * dx + (row - y) * (row - y));
        }
        // The edge runs halfway between neighbours, which are 1 apart.
        const float distance = std::sqrt(static_cast<float>(nearest)) - 0.5f;
        return side ? distance : -distance;
    };

    Bitmap field(size / reduction);
    for (int y = 0; y < field.Size().y; ++y) {
        for (int x = 0; x < field.Size().x; ++x) {
            // The middle of the block lies between two of its pixels.
            const glm::ivec2 middle = glm::ivec2(x, y) * reduction + reduction / 2;
            // Needs a reduction of at least 2, or the first block would read index -1.
            const float distance =
                (signedDistance(middle.x, middle.y) + signedDistance(middle.x - 1, middle.y - 1)) / 2;
            field.At(x, y) = Pack({0, 0, 0, 0.5f + distance / static_cast<float>(2 * spread * reduction)});
        }
    }
    return field;
}

}  // namespace brumvale
