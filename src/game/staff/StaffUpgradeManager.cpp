/*
 * Tells the shared upgrade panel what its three rows do for the staff. Speed and capacity values
 * are handed to each entry of GameManager's Employee list, while the third row switches on one
 * employee object by index.
 */
#include "game/staff/StaffUpgradeManager.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/staff/AITaskManager.h"

namespace brumvale {
namespace {

constexpr UpgradeRow::Names kSpeed{"staff_speedLevel", "speed_hrpopup_click_buy", "speed_hrpopup_click_rewarded",
                                   RewardCode::StaffSpeed};
constexpr UpgradeRow::Names kCapacity{"staff_capacityLevel", "capacity_hrpopup_click_buy",
                                      "capacity_hrpopup_click_rewarded", RewardCode::StaffCapacity};
constexpr UpgradeRow::Names kHire{"staff_employeeCount", "employeelevel_hrpopup_click_buy",
                                  "employeelevel_hrpopup_click_rewarded", RewardCode::StaffEmployee};

void ApplyEmployeeIncrease(int index) {
    // One call switches on a single employee and leaves the others as they are, so index 2 does
    // not bring in 0 and 1. An index beyond the list throws.
    GameManager::instance->Employee_Ref.at(index)->SetActive(true);
}

}  // namespace

StaffUpgradeManager::StaffUpgradeManager() : UpgradePanel(kSpeed, kCapacity, {kHire, ApplyEmployeeIncrease}) {}

void StaffUpgradeManager::UpgradeSpeedAD() {
    Log::Error("UpgradeSpeedAD");
    UpgradePanel::UpgradeSpeedAD();
}

void StaffUpgradeManager::UpgradeSpeedByAd() {
    Log::Error("UpgradeSpeedByAd 0");
    // A 0 in the log without a 1 means that the speed row was already at its maximum. The base
    // call runs either way.
    if (!speed.IsAtMax()) Log::Error("UpgradeSpeedByAd 1");
    UpgradePanel::UpgradeSpeedByAd();
}

// Those who are not hired yet are upgraded too.
void StaffUpgradeManager::ApplySpeedIncrease(float currentSpeed) {
    for (const auto& employee : GameManager::instance->Employee) employee->SpeedUpEmployee(currentSpeed);
}

void StaffUpgradeManager::ApplyCapacityIncrease(int currentCapacity) {
    for (const auto& employee : GameManager::instance->Employee) employee->CapacityIncreaseEmployee(currentCapacity);
}

}  // namespace brumvale
