#pragma once

#include "game/expansion/stations/SharedUpgradePanel.h"

namespace brumvale {

class DonutMachineManager;

/// The upgrade panel of the donut machines.
class DonutMachineUpgradeManager : public SharedUpgradePanel {
public:
    static inline Handle<DonutMachineUpgradeManager> instance;

    DonutMachineUpgradeManager() : SharedUpgradePanel(RewardCode::MachineUpgrade) {}

    void ShowCanvas(DonutMachineManager& machine);

    ModelImages machine1Images;
    /// For a level-2 machine.
    ModelImages machine2Images;

private:
    void Awake() override { instance = this; }
};

}  // namespace brumvale
