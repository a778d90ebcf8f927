/*
 * Redraws a random index until it is not among the recent ones, which are trimmed first so that
 * some index stays free.
 */
#include "game/customers/LookPicker.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"

namespace brumvale {

const Prefab& LookPicker::Next(const std::vector<Prefab>& templates) {
    // With two templates one index is kept, so they alternate.
    constexpr int historySize = 3;
    while (Count(history) > std::clamp(Count(templates) - 1, 0, historySize)) TakeFirst(history);

    int currentNpcIndex = 0;
    do {
        currentNpcIndex = Random::Range(0, Count(templates) - 1);
    } while (Contains(history, currentNpcIndex));
    history.push_back(currentNpcIndex);
    return templates.at(currentNpcIndex);
}

}  // namespace brumvale
