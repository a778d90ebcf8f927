/*
 * Forwards each button of the two drive-thru panels to the station it belongs to, and starts the
 * restoring of both stations. The packing table and the window share one class, so each has the
 * same four calls here.
 */
#pragma once

#include "engine/scene/Wired.h"
#include "game/expansion/stations/DrivThruStation.h"

namespace brumvale {

class Text;

/// Runs the two stations of the drive-thru: it restores their models, and their panels' buttons call it.
class DrivThruUpgradeManager : public Component {
public:
    // Empty until Awake has run; a further manager that awakes takes the place of the earlier one.
    static inline Handle<DrivThruUpgradeManager> instance;

    // An index beyond the last model is accepted and only logged by the station.
    void UpgradePackingTable(int tableIndex) { packingTable->Upgrade(tableIndex); }
    void UpgradePackingTableUsingDiamonds(int upgradeIndex) { packingTable->UpgradeCounterUsingDiamonds(upgradeIndex); }
    void UpgradePackingTableByWatchingAd();
    void UpgradePackingTableByWatchingByAd() { packingTable->UnlockSpecialItemByAd(UpgradeStation::kSpecialModel); }

    void UpgradeDriveThru(int driveThruIndex) { driveThru->Upgrade(driveThruIndex); }
    void UpgradeDriveThruUsingDiamonds(int upgradeIndex) { driveThru->UpgradeCounterUsingDiamonds(upgradeIndex); }
    void UpgradeDriveThruByWatchingAd();
    void UpgradeDriveThruByWatchingByAd() { driveThru->UnlockSpecialItemByAd(UpgradeStation::kSpecialModel); }

    Wired<DrivThruStation> packingTable;
    /// The window.
    Wired<DrivThruStation> driveThru;
    // Restore writes the window's stored model here just before it applies it.
    Wired<Text> driveThruCurrentIndexText;

private:
    void Awake() override { instance = this; }
    void Start() override { StartRoutine(Restore()); }
    Routine Restore();
};

}  // namespace brumvale
