#pragma once

#include <optional>

#include "game/staff/DonutTask.h"
#include "game/staff/PizzaTask.h"

namespace brumvale {

/// An employee's round as rules alone, for both wings: from the task at hand and what the employee sees to the task it
/// takes up next. The task components only walk, carry and animate, and ask here at each of the moments below.
///
/// The tasks that play the same part in either wing, and where the round takes up again from outside a frame's rules:
/// after a nap, after a load of the other wing has been taken where it belongs, and after a visit to the shelf.
template <typename Task, Task pick, Task deliver, Task pickAgain, Task dropAtShelf>
struct SharedTasks {
    static constexpr Task kPick = pick;
    static constexpr Task kDeliver = deliver;
    static constexpr Task kPickAgain = pickAgain;
    static constexpr Task kDropAtShelf = dropAtShelf;
    static constexpr Task kAfterNap = pickAgain;
    static constexpr Task kAfterStrayLoad = pick;
    static constexpr Task kAfterShelf = pickAgain;
};

template <typename Task>
struct WingTasks;

template <>
struct WingTasks<DonutTask> : SharedTasks<DonutTask, DonutTask::PickDonut, DonutTask::DeliverDonutToCounter,
                                          DonutTask::PickDonutAgain, DonutTask::DropDonutsToPickUpCounter> {};

template <>
struct WingTasks<PizzaTask> : SharedTasks<PizzaTask, PizzaTask::PickPizza, PizzaTask::DeliverPizzaToCounter,
                                          PizzaTask::PickPizzaAgain, PizzaTask::DropPizzasToPickUpCounter> {};

/// What the employee sees, as it stands in this frame, for the wing of the round.
struct Sight {
    bool holdsProduct = false;
    bool handsFull = false;
    bool holdsTrash = false;
    /// Boxes in hand or on their way into it.
    bool holdsBox = false;
    bool emptyHanded = false;
    /// Something of the other wing is in hand.
    bool holdsStrayLoad = false;
    /// The shared nap gate is open.
    bool napDue = false;
    bool dirtyTable = false;
    bool robotCleans = false;
    bool shelfServing = false;
    /// Only read while the shelf serves.
    bool shelfFull = false;
    bool atShelf = false;
    bool pizzaCounterServing = false;
    bool packingTableBuilt = false;
    bool atPackingTable = false;
    bool boxesReady = false;
};

/// What the round keeps from one frame to the next.
template <typename Task>
struct Round {
    Task task = Task::Idle;
    /// Loads taken to the counter since the last one went to the shelf, and how many make a turn.
    int loadsSinceShelf = 0;
    int loadsPerShelfVisit = 1;
    /// A look at the box pick-up area is due.
    bool boxCheckPending = false;
    /// The wait at the packing table is running.
    bool packingWaitRunning = false;
    /// The employee was on its way with a load of the other wing.
    bool strayLoadPending = false;
};

/// What to do about a frame.
template <typename Task>
struct RoundStep {
    /// The task to take up and set off for afresh, which may be the one at hand, before it is settled; none to carry
    /// on.
    std::optional<Task> begin;
    /// The employee's nap is due: it sleeps instead.
    bool nap = false;
    /// Waiting for boxes has begun: look again after a while.
    bool checkBoxesLater = false;
    int loadsSinceShelf = 0;
};

/// Where taking up `task` leads at once, and whether the other wing's round takes over from here.
template <typename Task>
struct Settled {
    Task task;
    bool otherWingTakesOver = false;
};

/// Run whenever a task is taken up and at each arrival. The shelf just stocked hands the employee over to the pizza
/// wing if its counter serves, and back to the donut wing always.
template <typename Task>
Settled<Task> Settle(Task task, const Sight& sight);

/// Every frame the employee is awake and carries nothing of the other wing.
RoundStep<DonutTask> DonutWingStep(const Round<DonutTask>& round, const Sight& sight);
RoundStep<PizzaTask> PizzaWingStep(const Round<PizzaTask>& round, const Sight& sight);

/// Every frame the employee is awake, before the wing's step: once a load of the other wing is gone, the round starts
/// over at the machines.
template <typename Task>
std::optional<Task> AfterStrayLoad(const Round<Task>& round, const Sight& sight);

/// At each arrival, once it is settled: whether the wait at the packing table begins.
bool PackingWaitBegins(const Round<DonutTask>& round, const Sight& sight);

/// When the wait at the packing table is over, and when the look at the box pick-up area is due.
std::optional<DonutTask> AfterPackingWait(DonutTask task, const Sight& sight);
std::optional<DonutTask> AfterBoxCheck(DonutTask task, const Sight& sight);

}  // namespace brumvale
