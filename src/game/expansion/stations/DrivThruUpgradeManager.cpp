/*
 * Requests the ads for the two drive-thru stations and restores their stored models after the
 * start, the packing table before the window.
 */
#include "game/expansion/stations/DrivThruUpgradeManager.h"

#include "engine/ui/Text.h"
#include "game/services/AdsHandler.h"

namespace brumvale {
namespace {

constexpr Seconds kUntilFlags{0.1f};
constexpr Seconds kBetweenSteps{1};
constexpr Seconds kUntilWindow{2};

void RestoreModel(DrivThruStation& station, int model) {
    // The default model needs no upgrade, so the station is left as it is.
    if (model != UpgradeStation::kDefaultModel) station.Upgrade(model);
}

}  // namespace

void DrivThruUpgradeManager::UpgradePackingTableByWatchingAd() {
    AdsHandler::Request(RewardCode::PackingTableUpgrade);
}

void DrivThruUpgradeManager::UpgradeDriveThruByWatchingAd() {
    AdsHandler::Request(RewardCode::DriveThruUpgrade);
}

Routine DrivThruUpgradeManager::Restore() {
    co_await kUntilFlags;
    // Both flags are loaded at 0.1 seconds, before either model. The table's model is then read at
    // 1.1 and applied at 2.1, the window's read at 4.1 and applied at 5.1.
    packingTable->LoadIsPurchased();
    driveThru->LoadIsPurchased();

    co_await kBetweenSteps;
    const int packingModel = packingTable->StoredModel();
    co_await kBetweenSteps;
    RestoreModel(*packingTable, packingModel);

    co_await kUntilWindow;
    const int windowModel = driveThru->StoredModel();
    co_await kBetweenSteps;
    driveThruCurrentIndexText->SetText("Index : " + std::to_string(windowModel));
    RestoreModel(*driveThru, windowModel);
}

}  // namespace brumvale
