/*
 * Passes a pick on to the tutorial, reached through the GameManager instance.
 */
#include "game/floor/DonutPickBehaviour.h"

#include "game/core/GameManager.h"
#include "game/meta/Tutorial.h"

namespace brumvale {

void DonutPickBehaviour::OnPick() {
    GameManager::instance->tutorial->OnDonutPicked();
}

}  // namespace brumvale
