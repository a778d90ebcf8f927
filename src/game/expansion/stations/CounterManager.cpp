/*
 * Restores the donut counter's stored model in two timed steps, the bought flag first and the
 * model a second later. The restored model goes through UpgradeCounter, like any other choice.
 */
#include "game/expansion/stations/CounterManager.h"

#include "game/customers/SellingPoint.h"
#include "game/expansion/stations/WorldToScreenCanvas.h"
#include "game/meta/UIManager.h"
#include "game/services/AdsHandler.h"

namespace brumvale {

void CounterManager::ShowUpgradePanel() {
    SetPanels();
    UIManager::instance->MainCounter->SetActive(true);
}

void CounterManager::UpgradeCounterByWatchingAd() {
    AdsHandler::Request(RewardCode::CounterUpgrade);
}

Routine CounterManager::CheckFor() {
    constexpr Seconds kLoadDelay{0.05f}, kRestoreDelay{1};
    co_await kLoadDelay;
    LoadIsPurchased();
    co_await kRestoreDelay;
    if (StoredModel() != kDefaultModel) UpgradeCounter(StoredModel());
}

void CounterManager::Apply(int model) {
    // The default model brings no cashier, so both the hiring and the cashier's object are left
    // alone.
    if (model == kDefaultModel) return;
    cafeQueueCounter->HireManager();
    manager->SetActive(true);
}

void CounterManager::OnFirstPick() {
    worldToScreenCanvas->arrow->SetActive(false);
}

}  // namespace brumvale
