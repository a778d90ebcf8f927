/*
 * Restores a machine's stored model at start, and turns a chosen model into a speed, an upgrade
 * notice and a stock limit.
 */
#include "game/expansion/stations/MachineStation.h"

namespace brumvale {

void MachineStation::Start() {
    LoadIsPurchased();
    // Read before the restore, because ActivateMachine can itself start the purchase reward, which
    // announces the station later.
    const bool bought = IsBought();
    ActivateMachine(StoredModel());
    if (bought) AnnouncePurchase();
}

void MachineStation::Apply(int model) {
    SetSpeed(model);
    if (model == kDefaultModel) return;
    _upgradeTask->Upgrade(Index());
    Limit() = makingValue.at(model);
}

}  // namespace brumvale
