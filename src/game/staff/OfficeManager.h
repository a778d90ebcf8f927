#pragma once

#include "engine/scene/Wired.h"
#include "game/staff/UpgradePanel.h"

namespace brumvale {

class PlayerController;
class ThirdPersonController;

/// The office panel: the player's speed, his capacity and the profit on everything sold.
class OfficeManager : public UpgradePanel {
public:
    OfficeManager();

    void UpgradeProfit() { Change(third, &UpgradeRow::Buy); }
    void UpgradeProfitAD() { third.RequestAd(); }
    void UpgradeProfitByAd() { Change(third, &UpgradeRow::Grant); }

    int currentProfit() const { return third.Level(); }

    std::vector<int> profitValues;
    Wired<ThirdPersonController> thirdPersonController;
    Wired<PlayerController> playerController;

private:
    void ApplySpeedIncrease(float currentSpeed) override;
    void ApplyCapacityIncrease(int currentCapacity) override;
    void ApplyProfitIncrease(int index);
};

}  // namespace brumvale
