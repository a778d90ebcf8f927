#pragma once

#include "game/expansion/stations/UpgradeButtons.h"

namespace brumvale {

class DrivThruUpgradeManager;
class StationTuning;
struct Shop;

/// The buttons of the six upgrade panels, for their stations to show themselves in.
struct UpgradePanels {
    UpgradeButtons& tables;
    UpgradeButtons& donutMachines;
    UpgradeButtons& pizzaMachines;
    UpgradeButtons& counter;
    UpgradeButtons& packingTable;
    UpgradeButtons& window;
};

/// Builds the upgrade canvas with its panels and their ad rewards.
UpgradePanels BuildUpgradePanels(const Shop& shop, const StationTuning& tuning, DrivThruUpgradeManager& driveThru);

}  // namespace brumvale
