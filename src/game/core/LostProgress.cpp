#include "game/core/LostProgress.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/SQLiteDatabaseManager.h"

namespace brumvale {

// Lost or damaged stars would start the player again with none beside a shop that has no more to give, and a lost level
// would be the first, whose rewards the stars would then pay once more at every start.
std::optional<Progress> RestoreLostProgress(std::span<const int> levelStars, int level, int (*builtStars)()) {
    using Save = SQLiteDatabaseManager;
    if (!Save::AreStarsLost() && !Save::IsLevelLost()) return std::nullopt;
    const int stars = Save::AreStarsLost() ? (builtStars ? builtStars() : 0) : Save::Stars();
    const int reached = static_cast<int>(std::ranges::upper_bound(levelStars, stars) - levelStars.begin());
    const Progress restored{.stars = stars, .level = Save::IsLevelLost() ? reached : std::max(level, reached)};
    Log::Warning("The saved stars or level were lost; restored as {} stars at level {}", stars, restored.level + 1);
    return restored;
}

}  // namespace brumvale
