#pragma once

#include <optional>

#include "game/staff/TaskState.h"

namespace brumvale {

/// An employee's round as rules alone, for both wings: from the task at hand and what the employee sees to the task it
/// takes up next. The task components only walk, carry and animate, and ask here at each of the moments below.
///
/// What the employee sees, as it stands in this frame, for the wing of the round.
struct Sight {
    bool holdsProduct = false;
    bool handsFull = false;
    bool holdsTrash = false;
    /// Boxes in hand or on their way into it.
    bool holdsBox = false;
    bool emptyHanded = false;
    /// The shared nap gate is open.
    bool napDue = false;
    bool dirtyTable = false;
    bool robotCleans = false;
    bool shelfServing = false;
    /// Only read while the shelf serves.
    bool shelfFull = false;
    bool atShelf = false;
    bool packingTableBuilt = false;
    bool boxesReady = false;
};

/// What the round keeps from one frame to the next.
struct Round {
    TaskState task = TaskState::Idle;
    /// Loads taken to the counter since the last one went to the shelf, and how many make a turn.
    int loadsSinceShelf = 0;
    int loadsPerShelfVisit = 1;
    /// A look at the box pick-up area is due.
    bool boxCheckPending = false;
};

/// What to do about a frame.
struct RoundStep {
    /// The task to take up and set off for afresh, which may be the one at hand, before it is settled; none to carry
    /// on.
    std::optional<TaskState> begin;
    /// The employee's nap is due: it sleeps instead.
    bool nap = false;
    /// Waiting for boxes has begun: look again after a while.
    bool checkBoxesLater = false;
    int loadsSinceShelf = 0;
};

/// Where the round takes up again from outside a frame's rules: after a nap, after a load of the other wing has been
/// taken where it belongs, and, in either wing, after a visit to the shelf.
constexpr TaskState kAfterNap = TaskState::PickAgain;
constexpr TaskState kAfterStrayLoad = TaskState::Pick;
constexpr TaskState kAfterShelf = TaskState::PickAgain;

/// Where taking up `task` leads at once, and whether the shelf has just been stocked.
struct Settled {
    TaskState task;
    bool shelfStocked = false;
};

/// Run whenever a task is taken up and at each arrival.
Settled Settle(TaskState task, const Sight& sight);

/// Every frame the employee is awake and carries nothing of the other wing.
RoundStep DonutWingStep(const Round& round, const Sight& sight);
RoundStep PizzaWingStep(const Round& round, const Sight& sight);

/// When the wait at the packing table is over, and when the look at the box pick-up area is due.
std::optional<TaskState> AfterPackingWait(TaskState task, const Sight& sight);
std::optional<TaskState> AfterBoxCheck(TaskState task, const Sight& sight);

}  // namespace brumvale
