/*
 * Runs three upgrade rows and the hand hint that points to a free upgrade.
 */
#include "game/staff/UpgradePanel.h"

#include "game/meta/UIManager.h"

namespace brumvale {
namespace {

void ShowHandHint(bool shown) {
    // The HUD may have gone first when the scene is unloaded.
    const UIManager* hud = UIManager::instance;
    if (hud && hud->hanGestureForHrandOffice) hud->hanGestureForHrandOffice->SetActive(shown);
}

}  // namespace

// The row callbacks hold this panel's address and reach the derived class through virtual calls. A
// level without an entry in the value list throws.
UpgradePanel::UpgradePanel(const UpgradeRow::Names& speedNames, const UpgradeRow::Names& capacityNames,
                           UpgradeRow thirdRow)
    : speed(speedNames, [this](int index) { ApplySpeedIncrease(speedValues.at(index)); }),
      capacity(capacityNames, [this](int index) { ApplyCapacityIncrease(capacityValues.at(index)); }),
      third(std::move(thirdRow)) {}

void UpgradePanel::Change(UpgradeRow& row, void (UpgradeRow::*change)()) {
    (row.*change)();
    if (IsLive()) UpdateUI();
}

void UpgradePanel::OnDisable() {
    ShowHandHint(false);
}

void UpgradePanel::UpdateUI() {
    for (const UpgradeRow* row : {&speed, &capacity, &third}) row->Refresh();
    // Shown only when the third row can still rise and its next level costs nothing; the maximum
    // is tested first, so NextCost() is not asked beyond it.
    ShowHandHint(!third.IsAtMax() && third.NextCost() <= 0);
}

}  // namespace brumvale
