#pragma once

#include "engine/scene/Object.h"
#include "game/floor/ItemFlight.h"

namespace brumvale {

/// How a box of the drive-thru lies in a hand: its z axis is its top.
inline Quat LyingBox() {
    return Euler(-90, 0, 0);
}

/// The jump by which everything moves at the drive-thru: donuts into a box, boxes onto a stack and into a car.
inline void BoxJump(Object& item, const Vec3& target, float delay, std::function<void()> onLanding) {
    constexpr float kHeight = 2;
    constexpr float kSeconds = 0.5f;
    Throw(item, target, kHeight, kSeconds, delay, std::move(onLanding));
}

}  // namespace brumvale
