#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace brumvale {

class PointerTarget;

/// The bot's only way to act: one pointer on the screen.
class Thumb {
public:
    /// Holds the stick so that the player walks along `direction`, as fast as its length says, up to 1.
    void Steer(const Vec3& direction);
    void LetGo();
    void Tap(const PointerTarget& target);

private:
    /// Where the stick was put down.
    std::optional<Vec2> anchor_;
};

}  // namespace brumvale
