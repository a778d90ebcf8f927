/*
 * Puts trash on the table and tells the tutorial, unless the last piece still lies there.
 */
#include "game/floor/TrashProducer.h"

#include "game/core/GameManager.h"
#include "game/meta/guidance/Tutorial.h"

namespace brumvale {

void TrashProducer::ProduceTrash() {
    if (newTrash) return;
    newTrash = trashPrefab.InstantiateUnder(*instantiatePoint);
    GameManager::instance->tutorial->CleanTableOn();
}

}  // namespace brumvale
