#include "game/expansion/stations/DrivThruUpgradeManager.h"

#include "engine/ui/Text.h"
#include "game/services/AdsHandler.h"

namespace brumvale {
namespace {

constexpr Seconds kUntilFlags{0.1f};
constexpr Seconds kUntilPackingTable{2};
constexpr Seconds kUntilWindow{3};

void RestoreModel(DrivThruStation& station) {
    if (station.StoredModel() != UpgradeStation::kDefaultModel) station.Upgrade(station.StoredModel());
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
    packingTable->LoadIsPurchased();
    driveThru->LoadIsPurchased();

    co_await kUntilPackingTable;
    RestoreModel(*packingTable);

    co_await kUntilWindow;
    driveThruCurrentIndexText->SetText("Index : " + std::to_string(driveThru->StoredModel()));
    RestoreModel(*driveThru);
}

}  // namespace brumvale
