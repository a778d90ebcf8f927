/*
 * Gives both drive-thru stations their panel, their purchase announcements and one sound for a
 * first pick and a special model.
 */
#include "game/expansion/stations/DrivThruStation.h"

#include "engine/core/Log.h"
#include "game/core/SoundManager.h"

namespace brumvale {

void DrivThruStation::ShowUpgradePanel() {
    SetPanels();
    panel->SetActive(true);
}

void DrivThruStation::SetUpgradeTask() {
    AnnouncePurchase();
    _upgradeTask->Upgrade(Index());
}

void DrivThruStation::Upgrade(int model) {
    // The last model is kModelCount - 1; from kModelCount up the call only logs.
    if (model < kModelCount) {
        Choose(model);
    } else {
        Log::Info("{}", noFurtherUpgrades);
    }
}

void DrivThruStation::OnFirstPick() {
    SoundManager::Play(&SoundClips::counterUpgrade);
}

void DrivThruStation::OnSpecialTaken() {
    SoundManager::Play(&SoundClips::counterUpgrade);
}

}  // namespace brumvale
