#include "game/staff/Round.h"

namespace brumvale {
namespace {

using enum TaskState;

/// One frame's rules are applied in turn to a task that may change under them.
class Frame {
public:
    Frame(const Round& round, const Sight& sight) : sight(sight), task(round.task), round(round) {
        step.loadsSinceShelf = round.loadsSinceShelf;
    }

    /// The task taken up is told as asked for, so that whoever takes it up settles it, with what that brings.
    void Begin(TaskState next) {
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
        if (task == DeliverToCounter && !sight.holdsProduct && !NapIfDue()) Begin(PickAgain);
    }

    // An employee whose turn at the shelf has come does not wait for a full load if the shelf has no room for one.
    void ApplyShelfRule() {
        const bool shelfIsDue = sight.shelfServing && step.loadsSinceShelf >= round.loadsPerShelfVisit;
        if (shelfIsDue && (sight.handsFull || sight.shelfFull)) {
            step.loadsSinceShelf = 0;
            Begin(DropToPickUpCounter);
        } else if (sight.handsFull) {
            if (sight.shelfServing) ++step.loadsSinceShelf;
            Begin(DeliverToCounter);
        }
    }

    /// The rules both wings share, after the wing's own.
    void ApplyCommonRules() {
        switch (task) {
            case Pick:
                ApplyShelfRule();
                break;
            case CleanDirtyTable:
                if (!sight.holdsTrash && !sight.dirtyTable) Begin(Pick);
                break;
            case TaskState::TrashBox:
                if (!sight.holdsTrash) Begin(Pick);
                return;
            case Sleeping:
                return;
            default:
                break;
        }
        // A table hands its trash to whoever passes with free hands, whatever the task.
        if (sight.holdsTrash) Begin(TaskState::TrashBox);
    }

    const Sight& sight;
    TaskState task;
    RoundStep step;

private:
    const Round& round;
};

}  // namespace

Settled Settle(TaskState task, const Sight& sight) {
    switch (task) {
        case CleanDirtyTable:
            if (sight.holdsProduct || !sight.dirtyTable) return {Pick};
            break;
        case DropToPickUpCounter:
            if (sight.atShelf && sight.emptyHanded) return {kAfterShelf, true};
            break;
        default:
            break;
    }
    return {task};
}

RoundStep DonutWingStep(const Round& round, const Sight& sight) {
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

RoundStep PizzaWingStep(const Round& round, const Sight& sight) {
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

// Donuts are still in hand when the drive-thru is not built yet.
std::optional<TaskState> AfterPackingWait(TaskState task, const Sight& sight) {
    if (task != DeliverDonutToPackingTable) return std::nullopt;
    return sight.boxesReady ? PickPackedDonutBox : sight.holdsProduct ? DeliverDonutToCounter : PickDonut;
}

// Moves on an employee who has been given none of the boxes that lie ready. One that has moved on already, perhaps to
// a nap or the other wing, is left alone.
std::optional<TaskState> AfterBoxCheck(TaskState task, const Sight& sight) {
    if (task == PickPackedDonutBox && sight.boxesReady) return DeliverPackedDonutBoxToCounter;
    return std::nullopt;
}

}  // namespace brumvale
