#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace brumvale {

/// A balance or a count stops at the 32-bit limit instead of wrapping round.
inline int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

}  // namespace brumvale
