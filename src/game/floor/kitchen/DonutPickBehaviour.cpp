/*
 * Tells the tutorial about each donut that the pick-up area hands out.
 */
#include "game/floor/kitchen/DonutPickBehaviour.h"

#include "game/core/GameManager.h"
#include "game/meta/guidance/Tutorial.h"

namespace brumvale {

void DonutPickBehaviour::OnPick() {
    GameManager::instance->tutorial->OnDonutPicked();
}

}  // namespace brumvale
