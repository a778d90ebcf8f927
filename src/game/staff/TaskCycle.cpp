/*
 * Drives one employee through a wing's tasks. A load of the other wing comes first and holds up
 * everything else; without one, the wing's rules may begin a task, the destination is refreshed
 * and an arrival is handled. Begin() and arrivals both lead to SetNextTask(), which settles the
 * task before choosing where to walk. The destination held by the agent is shared state:
 * colleagues read it to see which machine is taken.
 */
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

template <typename Task>
void TaskCycle<Task>::Update() {
    if (currentTaskState != Task::Sleeping && !DeliverStrayLoad()) {
        CheckForStateTransition();
        PerformTaskAction();
        // Runs on each frame that HasArrived() holds, not once per arrival. By default this
        // settles the task anew, which is how an employee waiting at an empty machine looks again
        // for a stocked one.
        if (HasArrived()) OnTargetReached();
    }
    Animate();
}

template <typename Task>
bool TaskCycle<Task>::DeliverStrayLoad() {
    Object* place = PlaceForStrayLoad();
    // State() must still carry last frame's hasStrayLoad here. If it was true and there is no
    // place now, the load has just gone and the round restarts at kPick; updating the flag first
    // would hide that change.
    const std::optional<Task> next = AfterStrayLoad(State(), {.holdsStrayLoad = place != nullptr});
    hasStrayLoad = place != nullptr;
    if (hasStrayLoad) {
        WalkTo(place);
    } else if (next) {
        Begin(*next);
    }
    return hasStrayLoad;
}

template <typename Task>
void TaskCycle<Task>::TakeStep(const RoundStep<Task>& step) {
    // With firstTaskDoneMaxCount at 2 and the shelf serving throughout, two full loads go to the
    // counter, raising this to 2, and the third goes to the shelf, which puts it back to 0.
    firstTaskDoneCurrentCount = step.loadsSinceShelf;
    if (step.nap) return StartSleep();
    if (step.begin) Begin(*step.begin);
}

template <typename Task>
void TaskCycle<Task>::PerformTaskAction() {
    // The table may have been cleaned by someone else.
    if (currentTaskState == Task::CleanDirtyTable) WalkToDirtyTable(Wing());
}

template <typename Task>
void TaskCycle<Task>::SetNextTask() {
    // Settling can replace the task: with empty hands at the shelf, kDropAtShelf becomes
    // kPickAgain. The hand-over comes last, so this wing is left on the settled task.
    const Settled<Task> settled = Settle(currentTaskState, See());
    currentTaskState = settled.task;
    WalkForTask();
    if (settled.otherWingTakesOver) HandOver();
}

template <typename Task>
void TaskCycle<Task>::WalkForTask() {
    using Tasks = WingTasks<Task>;
    switch (currentTaskState) {
        case Tasks::kPick:
        case Tasks::kPickAgain:
            return ChooseMachine();
        case Tasks::kDeliver:
            return WalkTo(cashCounter);
        case Task::CleanDirtyTable:
            WalkToDirtyTable(Wing());
            return;
        case Task::TrashBox:
            return WalkTo(TrashBox);
        case Tasks::kDropAtShelf:
            return WalkTo(pickUpCounterPos);
        case Task::Sleeping:
            // The counter takes a load from the edge of its area: one who dozes off then still steps up to his own
            // place there, rather than sleep on a colleague's.
            if (agent->Target() != cashCounter.Get()) WalkTo(nullptr);
            return;
        default:
            return WalkTo(nullptr);
    }
}

template <typename Task>
void TaskCycle<Task>::Begin(Task task) {
    currentTaskState = task;
    SetNextTask();
}

template <typename Task>
Sight TaskCycle<Task>::See() const {
    // Fullness is asked about only while the shelf serves. Sight fields not named below keep their
    // default of false.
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

template <typename Task>
Round<Task> TaskCycle<Task>::State() const {
    return {.task = currentTaskState,
            .loadsSinceShelf = firstTaskDoneCurrentCount,
            .loadsPerShelfVisit = firstTaskDoneMaxCount,
            .strayLoadPending = hasStrayLoad};
}

// Of those who wait at a machine, only one goes over to another. If all went, the same one would come last every time.
// One who finds every stocked machine taken waits where he is rather than at another empty one.
template <typename Task>
void TaskCycle<Task>::ChooseMachine() {
    // Null while still walking or when standing anywhere but at a machine; such an employee takes
    // the first stocked machine, whoever else is there.
    const ProductMaker* waitingAt = HasArrived() ? TargetMachine() : nullptr;
    const auto isWorthTheWalk = [&](const Machine& machine) {
        if (machine.maker->products.empty()) return false;
        if (!waitingAt || machine.maker == waitingAt) return true;
        return std::ranges::none_of(colleagues,
                                    [&](const TaskCycle* other) { return other->TargetMachine() == machine.maker; });
    };
    // List order decides. Waiting at the second machine with both stocked, he goes to the first
    // unless a colleague has it as target, and otherwise stays with his own.
    const auto chosen = std::ranges::find_if(machines, isWorthTheWalk);
    if (chosen != machines.end()) return WalkTo(chosen->spot);
    // Needs at least one machine in the list.
    if (!waitingAt) WalkTo(machines.front().spot);
}

template <typename Task>
const ProductMaker* TaskCycle<Task>::TargetMachine() const {
    // Matches by destination, so a machine counts as taken from the moment someone sets off for
    // it.
    const auto target =
        std::ranges::find_if(machines, [this](const Machine& machine) { return machine.spot == agent->Target(); });
    return target != machines.end() ? target->maker.Get() : nullptr;
}

template <typename Task>
void TaskCycle<Task>::Animate() {
    // A top speed of exactly 2.4 still walks; anything above runs.
    const Pose onFoot = agent->maxSpeed > kFastestWalk ? kRunning : kWalking;
    const bool moving = IsMoving();
    // Movement wins over sleep, so one who dozes off on the way keeps his walking pose until he
    // stops.
    animator->SetInteger(AnimParams::State, moving ? onFoot : currentTaskState == Task::Sleeping ? kDozing : kStanding);
}

template <typename Task>
bool TaskCycle<Task>::IsAt(const Object& place) const {
    return IsWithin(kReach, place);
}

template <typename Task>
bool TaskCycle<Task>::HoldsProduct() const {
    // The product names the player's member to read, so the same code serves both wings.
    return !(*player.*product.inHand).empty();
}

template <typename Task>
bool TaskCycle<Task>::HandsAreFull() const {
    return !(*player.*product.canPickMore)();
}

// The member bodies live in this file, so a further task type needs its own instantiation here.
template class TaskCycle<DonutTask>;
template class TaskCycle<PizzaTask>;

}  // namespace brumvale
