/*
 * Tells the tutorial about each donut once it has landed on the pan.
 */
#include "game/floor/kitchen/DonutStackCounter.h"

#include "game/core/GameManager.h"
#include "game/meta/guidance/Tutorial.h"

namespace brumvale {

void DonutStackCounter::OnLanded(const Product& /*product*/) {
    GameManager::instance->tutorial->OnDonutDropped();
}

}  // namespace brumvale
