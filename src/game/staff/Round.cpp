#include "game/staff/Round.h"

#include <type_traits>

namespace brumvale {
namespace {

/// One frame's rules are applied in turn to a task that may change under them.
template <typename Task>
class Frame {
public:
    using Tasks = WingTasks<Task>;

    Frame(const Round<Task>& round, const Sight& sight) : sight(sight), task(round.task), round(round) {
        step.loadsSinceShelf = round.loadsSinceShelf;
    }

    /// The task taken up is told as asked for, so that whoever takes it up settles it, with what that brings.
    void Begin(Task next) {
        step.begin = next;
        task = Settle(next, sight).task;
    }

    /// Returns whether the nap was due.
    bool NapIfDue() {
        step.nap = sight.napDue;
        return step.nap;
    }

    /// A courier back from the counter with empty hands starts over, unless its nap is due.
    void CheckDelivered() {
        if (task == Tasks::kDeliver && !sight.holdsProduct && !NapIfDue()) Begin(Tasks::kPickAgain);
    }

    // An employee whose turn at the shelf has come does not wait for a full load if the shelf has no room for one.
    void ApplyShelfRule() {
        const bool shelfIsDue = sight.shelfServing && step.loadsSinceShelf >= round.loadsPerShelfVisit;
        if (shelfIsDue && (sight.handsFull || sight.shelfFull)) {
            step.loadsSinceShelf = 0;
            Begin(Tasks::kDropAtShelf);
        } else if (sight.handsFull) {
            if (sight.shelfServing) ++step.loadsSinceShelf;
            Begin(Tasks::kDeliver);
        }
    }

    /// The rules both wings share, after the wing's own.
    void ApplyCommonRules() {
        if (task == Tasks::kPick) {
            ApplyShelfRule();
        } else if (task == Task::CleanDirtyTable) {
            if (!sight.holdsTrash && !sight.dirtyTable) Begin(Tasks::kPick);
        } else if (task == Task::TrashBox) {
            if (!sight.holdsTrash) Begin(Tasks::kPick);
            return;
        } else if (task == Task::Sleeping) {
            return;
        }
        // A table hands its trash to whoever passes with free hands, whatever the task.
        if (sight.holdsTrash) Begin(Task::TrashBox);
    }

    const Sight& sight;
    Task task;
    RoundStep<Task> step;

private:
    const Round<Task>& round;
};

template <typename Task>
bool OtherWingTakesOverAtShelf(const Sight& sight) {
    if constexpr (std::is_same_v<Task, DonutTask>) {
        return sight.pizzaCounterServing;
    } else {
        return true;
    }
}

}  // namespace

template <typename Task>
Settled<Task> Settle(Task task, const Sight& sight) {
    if (task == Task::CleanDirtyTable && (sight.holdsProduct || !sight.dirtyTable)) return {WingTasks<Task>::kPick};
    if (task == WingTasks<Task>::kDropAtShelf && sight.atShelf && sight.emptyHanded)
        return {WingTasks<Task>::kAfterShelf, OtherWingTakesOverAtShelf<Task>(sight)};
    return {task};
}

template Settled<DonutTask> Settle(DonutTask task, const Sight& sight);
template Settled<PizzaTask> Settle(PizzaTask task, const Sight& sight);

RoundStep<DonutTask> DonutWingStep(const Round<DonutTask>& round, const Sight& sight) {
    using enum DonutTask;
    Frame frame(round, sight);
    frame.CheckDelivered();
    if (frame.step.nap) return frame.step;
    if (frame.task == PickPackedDonutBox && !round.boxCheckPending) {
        if (frame.NapIfDue()) return frame.step;
        frame.step.checkBoxesLater = true;
    }

    if (sight.holdsBox) {
        frame.Begin(DeliverPackedDonutBoxToCounter);
        return frame.step;
    }
    if (frame.task == PickDonutAgain) {
        if (!sight.robotCleans && !sight.holdsProduct && sight.dirtyTable) {
            frame.Begin(CleanDirtyTable);
        } else if (sight.handsFull) {
            // Without the drive-thru there is nothing to wait for at the packing table.
            frame.Begin(sight.packingTableBuilt ? DeliverDonutToPackingTable : DeliverDonutToCounter);
        }
    } else if (frame.task == PickPackedDonutBox && !sight.boxesReady) {
        frame.Begin(sight.holdsProduct ? DeliverDonutToCounter : PickDonutAgain);
    } else if (frame.task == DeliverPackedDonutBoxToCounter) {
        frame.Begin(PickDonut);
    }
    frame.ApplyCommonRules();
    return frame.step;
}

RoundStep<PizzaTask> PizzaWingStep(const Round<PizzaTask>& round, const Sight& sight) {
    using enum PizzaTask;
    Frame frame(round, sight);
    frame.CheckDelivered();
    if (frame.step.nap) return frame.step;

    if (frame.task == PickPizzaAgain) {
        if (!sight.holdsProduct) {
            frame.Begin(sight.dirtyTable ? CleanDirtyTable : PickPizza);
        } else if (sight.handsFull) {
            frame.Begin(DeliverPizzaToCounter);
        }
    }
    frame.ApplyCommonRules();
    return frame.step;
}

template <typename Task>
std::optional<Task> AfterStrayLoad(const Round<Task>& round, const Sight& sight) {
    if (round.strayLoadPending && !sight.holdsStrayLoad) return WingTasks<Task>::kAfterStrayLoad;
    return std::nullopt;
}

template std::optional<DonutTask> AfterStrayLoad(const Round<DonutTask>& round, const Sight& sight);
template std::optional<PizzaTask> AfterStrayLoad(const Round<PizzaTask>& round, const Sight& sight);

bool PackingWaitBegins(const Round<DonutTask>& round, const Sight& sight) {
    return round.task == DonutTask::DeliverDonutToPackingTable && !round.packingWaitRunning && sight.atPackingTable;
}

// Donuts are still in hand when the drive-thru is not built yet.
std::optional<DonutTask> AfterPackingWait(DonutTask task, const Sight& sight) {
    using enum DonutTask;
    if (task != DeliverDonutToPackingTable) return std::nullopt;
    return sight.boxesReady ? PickPackedDonutBox : sight.holdsProduct ? DeliverDonutToCounter : PickDonut;
}

// Moves on an employee who has been given none of the boxes that lie ready. One that has moved on already, perhaps to
// a nap or the other wing, is left alone.
std::optional<DonutTask> AfterBoxCheck(DonutTask task, const Sight& sight) {
    if (task == DonutTask::PickPackedDonutBox && sight.boxesReady) return DonutTask::DeliverPackedDonutBoxToCounter;
    return std::nullopt;
}

}  // namespace brumvale
