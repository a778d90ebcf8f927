#pragma once

#include "engine/scene/Wired.h"
#include "game/expansion/stations/UpgradeStation.h"

namespace brumvale {

class SellingPoint;

/// The station of the donut counter: any model comes with a cashier.
class CounterManager : public UpgradeStation {
public:
    void ShowUpgradePanel() override;

    void UpgradeCounter(int upgradeIndex) { Choose(upgradeIndex); }
    void UpgradeCounterByWatchingAd();
    void UpgradeCounterByWatchingByAd() { UnlockSpecialItemByAd(kSpecialModel); }

    Wired<SellingPoint> cafeQueueCounter;
    /// The cashier.
    Wired<Object> manager;

private:
    void Start() override { StartRoutine(CheckFor()); }
    Routine CheckFor();

    void Apply(int model) override;
    void OnFirstPick() override;
    void AnnouncePurchase() override { _upgradeTask->Upgrade(Index()); }
};

}  // namespace brumvale
