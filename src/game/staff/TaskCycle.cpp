#include "game/staff/TaskCycle.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/navigation/PathAgent.h"
#include "game/core/AnimParams.h"
#include "game/core/GameManager.h"
#include "game/floor/Product.h"
#include "game/floor/kitchen/ProductMaker.h"

namespace brumvale {
namespace {

constexpr float kReach = 1;
constexpr float kFastestWalk = 2.4f;

enum Pose { kStanding = 0, kWalking = 1, kRunning = 2, kDozing = 15 };

}  // namespace

using enum TaskState;

void TaskCycle::Update() {
    if (currentTaskState != Sleeping && !DeliverStrayLoad()) {
        CheckForStateTransition();
        PerformTaskAction();
        if (HasArrived()) OnTargetReached();
    }
    Animate();
}

bool TaskCycle::DeliverStrayLoad() {
    Object* place = PlaceForStrayLoad();
    const bool hadStrayLoad = std::exchange(hasStrayLoad, place != nullptr);
    if (hasStrayLoad) {
        WalkTo(place);
    } else if (hadStrayLoad) {
        Begin(kAfterStrayLoad);
    }
    return hasStrayLoad;
}

void TaskCycle::TakeStep(const RoundStep& step) {
    firstTaskDoneCurrentCount = step.loadsSinceShelf;
    if (step.nap) return StartSleep();
    if (step.begin) Begin(*step.begin);
}

void TaskCycle::PerformTaskAction() {
    // The table may have been cleaned by someone else.
    if (currentTaskState == CleanDirtyTable) WalkToDirtyTable(Wing());
}

void TaskCycle::SetNextTask() {
    const Settled settled = Settle(currentTaskState, See());
    currentTaskState = settled.task;
    WalkForTask();
    if (settled.shelfStocked) OnShelfStocked();
}

void TaskCycle::WalkForTask() {
    switch (currentTaskState) {
        case Pick:
        case PickAgain:
            return ChooseMachine();
        case DeliverToCounter:
            return WalkTo(cashCounter);
        case CleanDirtyTable:
            WalkToDirtyTable(Wing());
            return;
        case TaskState::TrashBox:
            return WalkTo(TrashBox);
        case DropToPickUpCounter:
            return WalkTo(pickUpCounterPos);
        default:
            return WalkTo(nullptr);
    }
}

void TaskCycle::Begin(TaskState task) {
    currentTaskState = task;
    SetNextTask();
}

Sight TaskCycle::See() const {
    const bool shelfServing = IsShelfServing();
    return {.holdsProduct = HoldsProduct(),
            .handsFull = HandsAreFull(),
            .holdsTrash = HoldsTrash(),
            .emptyHanded = player->IsEmptyHanded(),
            .napDue = GameManager::instance->employeeCanSleep,
            .dirtyTable = GetDirtyTable(Wing()) != nullptr,
            .shelfServing = shelfServing,
            .shelfFull = shelfServing && IsShelfFull(),
            .atShelf = pickUpCounterPos && IsAt(*pickUpCounterPos)};
}

Round TaskCycle::State() const {
    return {.task = currentTaskState,
            .loadsSinceShelf = firstTaskDoneCurrentCount,
            .loadsPerShelfVisit = firstTaskDoneMaxCount};
}

// Of those who wait at a machine, only one goes over to another. If all went, the same one would come last every time.
// One who finds every stocked machine taken waits where he is rather than at another empty one.
void TaskCycle::ChooseMachine() {
    const ProductMaker* waitingAt = HasArrived() ? TargetMachine() : nullptr;
    const auto isWorthTheWalk = [&](const Machine& machine) {
        if (machine.maker->products.empty()) return false;
        if (!waitingAt || machine.maker == waitingAt) return true;
        return std::ranges::none_of(colleagues,
                                    [&](const TaskCycle* other) { return other->TargetMachine() == machine.maker; });
    };
    const auto chosen = std::ranges::find_if(machines, isWorthTheWalk);
    if (chosen != machines.end()) return WalkTo(chosen->spot);
    if (!waitingAt) WalkTo(machines.front().spot);
}

const ProductMaker* TaskCycle::TargetMachine() const {
    const auto target =
        std::ranges::find_if(machines, [this](const Machine& machine) { return machine.spot == agent->Target(); });
    return target != machines.end() ? target->maker.Get() : nullptr;
}

void TaskCycle::Animate() {
    const Pose onFoot = agent->maxSpeed > kFastestWalk ? kRunning : kWalking;
    animator->SetInteger(AnimParams::State, currentTaskState == Sleeping ? kDozing : IsMoving() ? onFoot : kStanding);
}

bool TaskCycle::IsAt(const Object& place) const {
    return IsWithin(kReach, place);
}

bool TaskCycle::HoldsProduct() const {
    return !(*player.*product.inHand).empty();
}

bool TaskCycle::HandsAreFull() const {
    return !(*player.*product.canPickMore)();
}

}  // namespace brumvale
