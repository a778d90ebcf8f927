/*
 * Feeds the state of the donut wing and the drive-thru into the task rules and sets the employee
 * walking. A check builds a Sight of the world and a Round of the current state, hands both to
 * rule functions such as DonutWingStep, and acts on what they choose. Two delayed calls, the
 * packing wait and the box check, each have a flag that the rules read through the Round. HandOver
 * enables the pizza cycle, and this one's updates stop until that one is disabled.
 */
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
    // A table whose object is inactive counts as not built, just like one that is absent.
    const DrivThruBoxOperation* packing = GameManager::instance->driveThruDonutBoxStack;
    return packing && packing->Owner().IsActive();
}

}  // namespace

using enum DonutTask;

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
    const RoundStep<DonutTask> step = DonutWingStep(DriveThruRound(), See());
    if (step.checkBoxesLater) {
        // A new request replaces a check that still waits, so it restarts the 2.5 s instead of
        // adding a second call.
        CancelInvoke(&AITaskManager::CheckDrivThruBox);
        Invoke(&AITaskManager::CheckDrivThruBox, kBoxCheckInterval);
        CanCheckDriveThruBox = true;
    }
    TakeStep(step);
}

void AITaskManager::OnTargetReached() {
    SetNextTask();
    if (!PackingWaitBegins(DriveThruRound(), See())) return;
    PackingTableChecked = true;
    Invoke(&AITaskManager::DelayForPickingPackedBox, kPackingWait);
}

void AITaskManager::WalkForTask() {
    // Only one who still waits at the box pick-up area is to look there again.
    if (currentTaskState != PickPackedDonutBox) CanCheckDriveThruBox = false;
    switch (currentTaskState) {
        case DeliverDonutToPackingTable:
            return WalkTo(packingTable);
        case PickPackedDonutBox:
            return WalkTo(drivethruBoxPickupCounter);
        case DeliverPackedDonutBoxToCounter:
            return WalkTo(drivethruCashCounter);
        default:
            return TaskCycle::WalkForTask();
    }
}

Sight AITaskManager::See() const {
    Sight sight = TaskCycle::See();
    // The timers, the pizza counter and the packing stack may each be absent, which reads as
    // false.
    const TimerManager* timers = TimerManager::instance;
    sight.holdsBox = player->HoldsOrAwaitsBoxes();
    sight.robotCleans = timers && timers->isRobot();
    const PizzaCafeCounter* pizzas = GameManager::instance->pizzaCafeCounter;
    sight.pizzaCounterServing = pizzas && pizzas->isServing;
    sight.packingTableBuilt = PackingTableIsBuilt();
    sight.atPackingTable = packingTable && IsAt(*packingTable);
    sight.boxesReady = BoxesAreReady();
    return sight;
}

Round<DonutTask> AITaskManager::DriveThruRound() const {
    Round<DonutTask> round = State();
    round.boxCheckPending = CanCheckDriveThruBox;
    round.packingWaitRunning = PackingTableChecked;
    return round;
}

// The frame's rules look at the task taken up at once, before the agent takes a step for it: an employee whose nap is
// due dozes off in his own place at the packing table, not a stride into the next one's.
void AITaskManager::DelayForPickingPackedBox() {
    PackingTableChecked = false;
    const auto next = AfterPackingWait(currentTaskState, See());
    // With no next task the employee keeps the present one, and only the flag has changed.
    if (!next) return;
    Begin(*next);
    CheckForStateTransition();
}

void AITaskManager::CheckDrivThruBox() {
    CanCheckDriveThruBox = false;
    // WalkForTask may have cleared the flag already, but it does not cancel this call, so the rule
    // gets the current task and decides whether the check still matters.
    if (const auto next = AfterBoxCheck(currentTaskState, See())) Begin(*next);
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

void AITaskManager::HandOver() {
    // Enabling the pizza cycle runs its OnEnable, which picks its first task on the shared agent.
    aiTaskManagerPizzaCycle->SetEnabled(true);
}

Object* AITaskManager::PlaceForStrayLoad() const {
    // Pizzas still in hand go to the pizza wing's cash counter; null means that there are none to
    // bring back.
    return player->pizzaCount() > 0 ? aiTaskManagerPizzaCycle->pizzaCashCounter.Get() : nullptr;
}

}  // namespace brumvale
