/*
 * Sums stars_added over the scene's tasks, skipping a task without a record. It asks the save, not
 * the record's isPurchased flag, so the result doesn't depend on areas having been restored.
 */
#include "game/expansion/BuiltStars.h"

#include "engine/scene/Scene.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/core/Saturate.h"
#include "game/expansion/CurrentTask.h"
#include "game/expansion/Unlockable.h"

namespace brumvale {

int StarsOfWhatIsBuilt() {
    int built = 0;
    for (const CurrentTask* task : Scene::Top().GetAll<CurrentTask>()) {
        const Unlockable* record = task->_unlockable.get();
        if (record && SQLiteDatabaseManager::LoadIsPurchased(record->index))
            built = SaturatingAdd(built, record->stars_added);
    }
    return built;
}

}  // namespace brumvale
