#include "game/staff/AITaskManager.h"

#include "engine/navigation/PathAgent.h"
#include "game/core/GameManager.h"
#include "game/customers/PizzaCafeCounter.h"
#include "game/customers/drivethru/DrivThruBoxOperation.h"
#include "game/floor/Product.h"
#include "game/floor/kitchen/PickUpStackCounter.h"
#include "game/meta/powerups/TimerManager.h"
#include "game/staff/AITaskManagerPizzaCycle.h"

namespace brumvale {
namespace {

constexpr float kPackingWait = 3.25f;
constexpr float kBoxCheckInterval = 2.5f;

bool BoxesAreReady() {
    const DrivThruBoxOperation* packing = GameManager::instance->driveThruDonutBoxStack;
    return packing && !packing->BoxStack.empty();
}

bool PackingTableIsBuilt() {
    const DrivThruBoxOperation* packing = GameManager::instance->driveThruDonutBoxStack;
    return packing && packing->Owner().IsActive();
}

}  // namespace

using enum TaskState;

AITaskManager::AITaskManager() : TaskCycle(kDonuts) {}

void AITaskManager::SpeedUpEmployee(float speed) {
    agent->maxSpeed = speed;
}

void AITaskManager::CapacityIncreaseEmployee(int capacity) {
    player->SetCapacity(capacity);
}

void AITaskManager::Update() {
    if (!aiTaskManagerPizzaCycle->IsEnabled()) TaskCycle::Update();
}

void AITaskManager::CheckForStateTransition() {
    TaskCycle::CheckForStateTransition();
    if (currentTaskState != PickPackedDonutBox || CanCheckDriveThruBox || NapIfDue()) return;
    CancelInvoke(&AITaskManager::CheckDrivThruBox);
    Invoke(&AITaskManager::CheckDrivThruBox, kBoxCheckInterval);
    CanCheckDriveThruBox = true;
}

void AITaskManager::PerformTaskAction() {
    if (currentTaskState == Sleeping) return;
    if (HoldsBox()) return Begin(DeliverPackedDonutBoxToCounter);

    if (currentTaskState == PickDonutAgain) {
        if (!TimerManager::instance->isRobot() && !HoldsProduct() && GetDirtyTable(Wing())) {
            Begin(CleanDirtyTable);
        } else if (HandsAreFull()) {
            // Without the drive-thru there is nothing to wait for at the packing table.
            Begin(PackingTableIsBuilt() ? DeliverDonutToPackingTable : DeliverDonutToCounter);
        }
    } else if (currentTaskState == PickPackedDonutBox && !BoxesAreReady()) {
        Begin(HoldsProduct() ? DeliverDonutToCounter : PickDonutAgain);
    } else if (currentTaskState == DeliverPackedDonutBoxToCounter) {
        Begin(PickDonut);
    }
    TaskCycle::PerformTaskAction();
}

void AITaskManager::OnTargetReached() {
    SetNextTask();
    if (currentTaskState != DeliverDonutToPackingTable || PackingTableChecked || !IsAt(*packingTable)) return;
    PackingTableChecked = true;
    Invoke(&AITaskManager::DelayForPickingPackedBox, kPackingWait);
}

void AITaskManager::SetNextTask() {
    if (currentTaskState != PickPackedDonutBox) CanCheckDriveThruBox = false;
    switch (currentTaskState) {
        case DeliverDonutToPackingTable:
            return WalkTo(packingTable);
        case PickPackedDonutBox:
            return WalkTo(drivethruBoxPickupCounter);
        case DeliverPackedDonutBoxToCounter:
            return WalkTo(drivethruCashCounter);
        default:
            return TaskCycle::SetNextTask();
    }
}

// Donuts are still in hand when the drive-thru is not built yet.
void AITaskManager::DelayForPickingPackedBox() {
    PackingTableChecked = false;
    if (currentTaskState != DeliverDonutToPackingTable) return;
    Begin(BoxesAreReady() ? PickPackedDonutBox : HoldsProduct() ? DeliverDonutToCounter : PickDonut);
}

// Moves on an employee who has been given none of the boxes that lie ready. One that has moved on already, perhaps to
// a nap or the other wing, is left alone.
void AITaskManager::CheckDrivThruBox() {
    CanCheckDriveThruBox = false;
    if (currentTaskState == PickPackedDonutBox && BoxesAreReady()) Begin(DeliverPackedDonutBoxToCounter);
}

const CafeCounter& AITaskManager::Wing() const {
    return *GameManager::instance->cafeCounter;
}

bool AITaskManager::IsShelfServing() const {
    const PickUpStackCounter* shelf = GameManager::instance->pickUpStackCounter;
    return shelf && shelf->isServing;
}

bool AITaskManager::IsShelfFull() const {
    return !GameManager::instance->pickUpStackCounter->CanHaveMoreDonuts();
}

void AITaskManager::OnShelfStocked() {
    if (GameManager::instance->pizzaCafeCounter->isServing) aiTaskManagerPizzaCycle->SetEnabled(true);
}

Object* AITaskManager::PlaceForStrayLoad() const {
    return player->pizzaCount() > 0 ? aiTaskManagerPizzaCycle->pizzaCashCounter.Get() : nullptr;
}

bool AITaskManager::HoldsBox() const {
    return player->HoldsOrAwaitsBoxes();
}

}  // namespace brumvale
