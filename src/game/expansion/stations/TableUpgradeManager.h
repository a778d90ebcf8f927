/*
 * Serves tables of three types with one panel, choosing the pictures by overload. Awake publishes
 * the panel through `instance`, which the stations use to reach it.
 */
#pragma once

#include "game/expansion/stations/SharedUpgradePanel.h"

namespace brumvale {

// Declared, not included: SmallTableUpgradeManager.h includes this header, so including it back
// would make a cycle.
class BigTableUpgradeManager;
class SmallTableUpgradeManager;
class SofaTableUpgradeManager;

/// The upgrade panel of all the tables.
class TableUpgradeManager : public SharedUpgradePanel {
public:
    static inline Handle<TableUpgradeManager> instance;

    TableUpgradeManager() : SharedUpgradePanel(RewardCode::TableUpgrade) {}

    void ShowCanvas(SmallTableUpgradeManager& table);
    void ShowCanvas(BigTableUpgradeManager& table);
    void ShowCanvas(SofaTableUpgradeManager& table);
    // Unlike the base version, requests an ad only while a table is remembered, so none is
    // requested after HideCanvas.
    void UpgradeByWatchingAd() override {
        if (CurrentStation()) SharedUpgradePanel::UpgradeByWatchingAd();
    }

    ModelImages smallTableImages;
    ModelImages smallTable2Images;
    ModelImages smallPizzaTableImages;
    ModelImages bigTableImages;
    ModelImages sofaTableImages;

private:
    void Awake() override { instance = this; }
};

}  // namespace brumvale
