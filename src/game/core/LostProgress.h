#pragma once

#include <optional>
#include <span>

namespace brumvale {

struct Progress {
    int stars = 0;
    int level = 0;
};

/// The stars and level of a save that lost them or had them damaged, or nothing when it did not. Stars are earned only
/// by building, so `builtStars`, the stars of what is built, tells how many there are, and they tell the level against
/// `levelStars`. `level` is the level in force, which a lost one is not.
std::optional<Progress> RestoreLostProgress(std::span<const int> levelStars, int level, int (*builtStars)());

}  // namespace brumvale
