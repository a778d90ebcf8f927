#include "game/staff/OfficeManager.h"

#include "engine/physics/ThirdPersonController.h"
#include "game/core/GameManager.h"
#include "game/floor/PlayerController.h"
#include "game/meta/powerups/PowerupsController.h"
#include "game/meta/powerups/TimerManager.h"

namespace brumvale {
namespace {

constexpr UpgradeRow::Names kSpeed{"office_speedLevel", "speed_upgradepopup_click_buy",
                                   "speed_upgradepopup_click_rewarded", RewardCode::OfficeSpeed};
constexpr UpgradeRow::Names kCapacity{"office_capacityLevel", "capacity_upgradepopup_click_buy",
                                      "capacity_upgradepopup_click_rewarded", RewardCode::OfficeCapacity};
constexpr UpgradeRow::Names kProfit{"office_profitCount", "profitup_upgradepopup_click_buy",
                                    "profitup_upgradepopup_click_rewarded", RewardCode::OfficeProfit};

}  // namespace

OfficeManager::OfficeManager()
    : UpgradePanel(kSpeed, kCapacity, {kProfit, [this](int index) { ApplyProfitIncrease(index); }}) {}

void OfficeManager::ApplySpeedIncrease(float currentSpeed) {
    // A board may be faster than the new level, and the booster adds to it.
    thirdPersonController->moveSpeed = GameManager::instance->powerupsController->PlayerSpeed(currentSpeed);
}

void OfficeManager::ApplyCapacityIncrease(int currentCapacity) {
    // The power-up gives more than any level, and puts the level in force when it ends.
    if (!TimerManager::instance->isCapacity()) playerController->SetCapacity(currentCapacity);
}

void OfficeManager::ApplyProfitIncrease(int index) {
    GameManager::instance->extraProfit = profitValues.at(index);
}

}  // namespace brumvale
