/*
 * Opens the shared panel for one donut machine, with the set of images that its isLevel2 flag
 * selects.
 */
#include "game/expansion/stations/DonutMachineUpgradeManager.h"

#include "game/expansion/stations/DonutMachineManager.h"

namespace brumvale {

void DonutMachineUpgradeManager::ShowCanvas(DonutMachineManager& machine) {
    Open(machine, machine.isLevel2 ? machine2Images : machine1Images);
}

}  // namespace brumvale
