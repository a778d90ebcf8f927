/*
 * Picks the pictures that suit the kind of table and opens the shared panel on it. The station
 * headers are needed here because Open takes each table as its UpgradeStation base.
 */
#include "game/expansion/stations/TableUpgradeManager.h"

#include "game/expansion/stations/BigTableUpgradeManager.h"
#include "game/expansion/stations/SmallTableUpgradeManager.h"
#include "game/expansion/stations/SofaTableUpgradeManager.h"

namespace brumvale {

void TableUpgradeManager::ShowCanvas(SmallTableUpgradeManager& table) {
    const ModelImages& donutWing = table.isLevel2 ? smallTable2Images : smallTableImages;
    // The pizza flag wins: a table with both flags set gets smallPizzaTableImages.
    Open(table, table.isPizzaTable ? smallPizzaTableImages : donutWing);
}

void TableUpgradeManager::ShowCanvas(BigTableUpgradeManager& table) {
    Open(table, bigTableImages);
}

void TableUpgradeManager::ShowCanvas(SofaTableUpgradeManager& table) {
    Open(table, sofaTableImages);
}

}  // namespace brumvale
