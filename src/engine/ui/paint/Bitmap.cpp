/*
 * Makes shrunk and bordered copies, leaving the source as it is.
 */
#include "engine/ui/paint/Bitmap.h"

#include <algorithm>

namespace brumvale {

Bitmap Bitmap::Halved() const {
    Bitmap half(size_ / 2);
    for (int y = 0; y < half.size_.y; ++y) {
        for (int x = 0; x < half.size_.x; ++x) {
            const auto source = [&](int dx, int dy) { return glm::ivec4(At(2 * x + dx, 2 * y + dy)); };
            // Summed as ints, as four bytes could overflow; adding 2 rounds to nearest, so 255,
            // 255, 0 and 0 give 128.
            half.At(x, y) = PackedColor((source(0, 0) + source(1, 0) + source(0, 1) + source(1, 1) + 2) / 4);
        }
    }
    return half;
}

Bitmap Bitmap::Padded(int border) const {
    Bitmap padded(size_ + 2 * border);
    for (int y = 0; y < size_.y; ++y) std::copy_n(Data() + y * size_.x, size_.x, &padded.At(border, y + border));
    return padded;
}

}  // namespace brumvale
