#include "game/expansion/stations/MachineStation.h"

#include "game/floor/ProductMaker.h"

namespace brumvale {

void MachineStation::Start() {
    LoadIsPurchased();
    const bool bought = IsBought();
    ActivateMachine(StoredModel());
    if (bought) AnnouncePurchase();
}

void MachineStation::Apply(int model) {
    maker->SetMakingSpeed(model);
    if (model == kDefaultModel) return;
    _upgradeTask->Upgrade(Index());
    maker->limit = makingValue.at(model);
}

}  // namespace brumvale
