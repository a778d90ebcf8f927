/*
 * Reports a landing to the tutorial as a dropped donut, without looking at the product.
 */
#include "game/floor/DonutStackCounter.h"

#include "game/core/GameManager.h"
#include "game/meta/Tutorial.h"

namespace brumvale {

void DonutStackCounter::OnLanded(const Product& /*product*/) {
    GameManager::instance->tutorial->OnDonutDropped();
}

}  // namespace brumvale
