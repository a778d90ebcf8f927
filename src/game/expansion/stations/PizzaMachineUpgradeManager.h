/*
 * Gives the shared panel the ovens' pictures and their ad reward code, and publishes itself
 * through `instance` in Awake, which must run before an oven can open it.
 */
#pragma once

#include "game/expansion/stations/SharedUpgradePanel.h"

namespace brumvale {

/// The upgrade panel of the pizza ovens.
class PizzaMachineUpgradeManager : public SharedUpgradePanel {
public:
    static inline Handle<PizzaMachineUpgradeManager> instance;

    PizzaMachineUpgradeManager() : SharedUpgradePanel(RewardCode::MachineUpgrade) {}

    void ShowCanvas(UpgradeStation& machine) { Open(machine, machineImages); }

    ModelImages machineImages;

private:
    void Awake() override { instance = this; }
};

}  // namespace brumvale
