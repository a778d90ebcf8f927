#include "game/core/GameManager.h"
#include "game/meta/UIManager.h"
#include "game/staff/AITaskManager.h"
#include "game/staff/OfficeManager.h"
#include "game/staff/StaffUpgradeManager.h"

namespace brumvale {
namespace {

constexpr Seconds kBetweenRows{0.1f};

}  // namespace

// The panels are inactive, so the routines run here.
void UIManager::InitHrAndOffice() {
    StartRoutine(InitStaff());
    StartRoutine(InitOffice());
}

Routine UIManager::InitStaff() {
    staffUpgradeManager->third.Restore();
    // Each goes to the take-away shelf less often than the one before, which spreads them over the shop.
    for (int i = 0; i < staffUpgradeManager->employeeCount(); ++i) {
        GameManager::instance->Employee.at(i)->firstTaskDoneMaxCount = i + 1;
    }
    co_await kBetweenRows;
    staffUpgradeManager->speed.Restore();
    co_await kBetweenRows;
    staffUpgradeManager->capacity.Restore();
}

Routine UIManager::InitOffice() {
    for (UpgradeRow* row : {&officeManager->speed, &officeManager->capacity, &officeManager->third}) {
        row->Restore();
        co_await kBetweenRows;
    }
}

}  // namespace brumvale
