#pragma once

#include "game/staff/UpgradePanel.h"

namespace brumvale {

/// The HR panel: the employees' speed, their capacity and their number.
class StaffUpgradeManager : public UpgradePanel {
public:
    StaffUpgradeManager();

    void UpgradeSpeedAD() override;
    void UpgradeSpeedByAd() override;

    void UpgradeEmployee() { Change(third, &UpgradeRow::Buy); }
    void UpgradeEmployeeAD() { third.RequestAd(); }
    void UpgradeEmployeeByAd() { Change(third, &UpgradeRow::Grant); }

    int employeeCount() const { return third.Level(); }

private:
    void ApplySpeedIncrease(float currentSpeed) override;
    void ApplyCapacityIncrease(int currentCapacity) override;
};

}  // namespace brumvale
