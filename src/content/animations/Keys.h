#pragma once

#include "engine/animation/Clip.h"

namespace brumvale::animations {

/// Keys that go from `a` to `b` and back, `times` in `seconds`.
inline Clip::Keys Swing(float seconds, Vec3 a, Vec3 b, int times = 1) {
    Clip::Keys keys;
    for (int i = 0; i < 2 * times; ++i) keys.push_back({seconds * i / (2 * times), i % 2 ? b : a});
    return keys;
}

/// The one key of a value that never changes.
inline Clip::Keys Still(Vec3 value) {
    return {{0, value}};
}

}  // namespace brumvale::animations
