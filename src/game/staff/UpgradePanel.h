#pragma once

#include "game/staff/UpgradeRow.h"

namespace brumvale {

/// The panel of the HR desk or the office: a speed row, a capacity row and a third of the desk's own.
class UpgradePanel : public Component {
public:
    void UpgradeSpeed() { Change(speed, &UpgradeRow::Buy); }
    virtual void UpgradeSpeedAD() { speed.RequestAd(); }
    virtual void UpgradeSpeedByAd() { Change(speed, &UpgradeRow::Grant); }

    void UpgradeCapacity() { Change(capacity, &UpgradeRow::Buy); }
    void UpgradeCapacityAD() { capacity.RequestAd(); }
    void UpgradeCapacityByAd() { Change(capacity, &UpgradeRow::Grant); }

    int speedLevel() const { return speed.Level(); }
    int capacityLevel() const { return capacity.Level(); }

    UpgradeRow speed;
    UpgradeRow capacity;
    UpgradeRow third;
    /// What each level puts in force.
    std::vector<float> speedValues;
    std::vector<int> capacityValues;

protected:
    UpgradePanel(const UpgradeRow::Names& speedNames, const UpgradeRow::Names& capacityNames, UpgradeRow thirdRow);

    virtual void ApplySpeedIncrease(float currentSpeed) = 0;
    virtual void ApplyCapacityIncrease(int currentCapacity) = 0;

    void Change(UpgradeRow& row, void (UpgradeRow::*change)());

private:
    void OnEnable() override { UpdateUI(); }
    void OnDisable() override;
    void UpdateUI();
};

}  // namespace brumvale
