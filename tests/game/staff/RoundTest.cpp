/*
 * Checks the decisions in a staff member's round by passing a round and a sight to plain functions
 * and comparing what comes back, with no engine or scene started. The two wing tests run tables of
 * cases through ExpectSteps. The remaining tests call the functions for settling into a task,
 * losing a stray load and waiting at the drive-thru directly. No state passes from one call to the
 * next, so a case spells out what its answer depends on and leaves the other flags at their
 * defaults.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <span>

#include "game/staff/Round.h"

namespace brumvale {
namespace {

using enum DonutTask;

// A row of a wing's table: what goes in, then the step expected out. Rows fill the fields by
// position, so a new field belongs at the end, with a default. A row that expects a load count has
// to write out both flags before it.
template <typename Task>
struct Case {
    const char* what;
    Round<Task> round;
    Sight sight;
    // Empty where the step should begin no new task.
    std::optional<Task> begin;
    bool nap = false;
    bool checkBoxesLater = false;
    // The count expected after the step; the count before it is part of the round. A row that
    // starts at 1 and leaves this out therefore expects the step to set the count back to 0.
    int loadsSinceShelf = 0;
};

// Task cannot be deduced from a plain array passed as a span, so callers build the span
// themselves.
template <typename Task>
void ExpectSteps(RoundStep<Task> (*wing)(const Round<Task>&, const Sight&), std::span<const Case<Task>> cases) {
    for (const Case<Task>& c : cases) {
        // The checks below are shared by the whole table, so a failure needs the row's words to
        // show which case it came from.
        SCOPED_TRACE(c.what);
        const RoundStep<Task> step = wing(c.round, c.sight);
        EXPECT_EQ(step.begin, c.begin);
        EXPECT_EQ(step.nap, c.nap);
        EXPECT_EQ(step.checkBoxesLater, c.checkBoxesLater);
        EXPECT_EQ(step.loadsSinceShelf, c.loadsSinceShelf);
    }
}

// Holding product and having full hands are separate flags, and kSome, with only the first, is the
// half load.
constexpr Sight kFull{.holdsProduct = true, .handsFull = true};
constexpr Sight kSome{.holdsProduct = true};
// Being empty-handed is a flag of its own, so a default Sight, with nothing set, is not the same
// as this one.
constexpr Sight kEmpty{.emptyHanded = true};

// The first three rows follow the count of loads. With the shelf closed a counter load leaves it
// at 0, with the shelf serving it goes from 0 to 1, and at 1 the next load goes to the shelf and
// the count returns to 0.
TEST(Round, TheDonutWingTakesUpTheTaskThatWhatItSeesCallsFor) {
    // Differs from kFull in the shelf alone, so the first two rows show what an open shelf
    // changes.
    constexpr Sight kServing{.holdsProduct = true, .handsFull = true, .shelfServing = true};
    // Several rows fix which sight wins when more than one applies. A box in hand outranks both
    // trash and a dirty table, and a nap that is due replaces the later look for boxes. A later
    // look can also accompany a new task, as when donuts go to the counter because no boxes are
    // ready.
    const Case<DonutTask> cases[] = {
        {"a full load goes to the counter while the shelf is closed",
         {.task = PickDonut},
         kFull,
         DeliverDonutToCounter},
        {"and counts towards a shelf turn once it serves",
         {.task = PickDonut},
         kServing,
         DeliverDonutToCounter,
         false,
         false,
         1},
        {"the load after a turn's worth goes to the shelf",
         {.task = PickDonut, .loadsSinceShelf = 1},
         kServing,
         DropDonutsToPickUpCounter},
        {"half a load waits at the machine", {.task = PickDonutAgain}, kSome, std::nullopt},
        {"back from the counter empty-handed", {.task = DeliverDonutToCounter}, kEmpty, PickDonutAgain},
        {"a dirty table comes before the next load",
         {.task = PickDonutAgain},
         {.emptyHanded = true, .dirtyTable = true},
         CleanDirtyTable},
        {"but not while the robot cleans",
         {.task = PickDonutAgain},
         {.emptyHanded = true, .dirtyTable = true, .robotCleans = true},
         std::nullopt},
        {"a second full load goes to the packing table",
         {.task = PickDonutAgain},
         {.holdsProduct = true, .handsFull = true, .packingTableBuilt = true},
         DeliverDonutToPackingTable},
        {"or to the counter without a drive-thru", {.task = PickDonutAgain}, kFull, DeliverDonutToCounter},
        {"a box in hand goes to the window, whatever the task",
         {.task = CleanDirtyTable},
         {.holdsTrash = true, .holdsBox = true, .dirtyTable = true},
         DeliverPackedDonutBoxToCounter},
        {"and again each frame until it is handed over",
         {.task = DeliverPackedDonutBoxToCounter},
         {.holdsBox = true},
         DeliverPackedDonutBoxToCounter},
        {"once handed over, the round starts again", {.task = DeliverPackedDonutBoxToCounter}, kEmpty, PickDonut},
        {"one who waits for boxes looks again later",
         {.task = PickPackedDonutBox},
         {.emptyHanded = true, .boxesReady = true},
         std::nullopt,
         false,
         true},
        {"but only once at a time",
         {.task = PickPackedDonutBox, .boxCheckPending = true},
         {.emptyHanded = true, .boxesReady = true},
         std::nullopt},
        {"or naps there when it is due",
         {.task = PickPackedDonutBox},
         {.emptyHanded = true, .napDue = true, .boxesReady = true},
         std::nullopt,
         true},
        {"no boxes to wait for: the donuts go to the counter",
         {.task = PickPackedDonutBox},
         kSome,
         DeliverDonutToCounter,
         false,
         true},
        {"trash picked up in passing goes to the bin", {.task = PickDonut}, {.holdsTrash = true}, DonutTask::TrashBox},
    };
    ExpectSteps(DonutWingStep, std::span<const Case<DonutTask>>(cases));
}

// Some rows differ from the donut wing on purpose: a cleaning robot does not hold the staff back
// from a dirty table, and a packing table does not draw away a full load.
TEST(Round, ThePizzaWingTakesUpTheTaskThatWhatItSeesCallsFor) {
    using enum PizzaTask;
    // In the first row the hands are not full, so the full shelf is what sets off the drop; the
    // count then goes from 1 back to 0.
    const Case<PizzaTask> cases[] = {
        {"a full shelf does not wait for a full load",
         {.task = PickPizza, .loadsSinceShelf = 1},
         {.holdsProduct = true, .shelfServing = true, .shelfFull = true},
         DropPizzasToPickUpCounter},
        {"back from the counter when a nap is due",
         {.task = DeliverPizzaToCounter},
         {.emptyHanded = true, .napDue = true},
         std::nullopt,
         true},
        {"a dirty table comes first even while the robot cleans",
         {.task = PickPizzaAgain},
         {.emptyHanded = true, .dirtyTable = true, .robotCleans = true},
         PizzaTask::CleanDirtyTable},
        {"with nothing to clean it picks again", {.task = PickPizzaAgain}, kEmpty, PickPizza},
        {"a full load always goes to the counter",
         {.task = PickPizzaAgain},
         {.holdsProduct = true, .handsFull = true, .packingTableBuilt = true},
         DeliverPizzaToCounter},
        {"the bin leads back to the machines", {.task = PizzaTask::TrashBox}, kEmpty, PickPizza},
        {"a table cleaned by someone else", {.task = PizzaTask::CleanDirtyTable}, kEmpty, PickPizza},
    };
    ExpectSteps(PizzaWingStep, std::span<const Case<PizzaTask>>(cases));
}

TEST(Round, ATaskTakenUpCanLeadElsewhereAtOnce) {
    // Product in hand rules out cleaning even though the table is dirty; the next line shows that
    // without it the task stands.
    EXPECT_EQ(Settle(CleanDirtyTable, {.holdsProduct = true, .dirtyTable = true}).task, PickDonut);
    EXPECT_EQ(Settle(CleanDirtyTable, {.dirtyTable = true}).task, CleanDirtyTable);
    // The table is no longer dirty, so the task gives way to picking at once.
    EXPECT_EQ(Settle(PizzaTask::CleanDirtyTable, {}).task, PizzaTask::PickPizza);

    // These two sights differ only in the pizza counter, which decides whether the donut wing
    // hands over after its drop.
    constexpr Sight kStocked{.emptyHanded = true, .atShelf = true};
    constexpr Sight kStockedWithPizzas{.emptyHanded = true, .atShelf = true, .pizzaCounterServing = true};
    const Settled<DonutTask> alone = Settle(DropDonutsToPickUpCounter, kStocked);
    EXPECT_EQ(alone.task, PickDonutAgain);
    EXPECT_FALSE(alone.otherWingTakesOver) << "no pizza counter to go to";
    EXPECT_TRUE(Settle(DropDonutsToPickUpCounter, kStockedWithPizzas).otherWingTakesOver);
    // Uses the sight without a pizza counter, to show that handing back does not depend on it.
    const Settled<PizzaTask> back = Settle(PizzaTask::DropPizzasToPickUpCounter, kStocked);
    EXPECT_EQ(back.task, PizzaTask::PickPizzaAgain);
    EXPECT_TRUE(back.otherWingTakesOver) << "the pizza wing always hands back";

    // Each sight lacks one of the two conditions for a finished drop: the first is away from the
    // shelf, the second still holds product. The task must stay as it is and the wing must not
    // change, even with the pizza counter serving.
    for (const Sight& notYet : {Sight{.emptyHanded = true, .pizzaCounterServing = true},
                                Sight{.holdsProduct = true, .atShelf = true, .pizzaCounterServing = true}}) {
        const Settled<DonutTask> settled = Settle(DropDonutsToPickUpCounter, notYet);
        EXPECT_EQ(settled.task, DropDonutsToPickUpCounter);
        EXPECT_FALSE(settled.otherWingTakesOver);
    }
}

// The round remembers that a stray load was pending and the sight tells whether it is still held.
// Only pending and no longer held gives a task, the wing's first one, whatever task the round was
// in.
TEST(Round, AStrayLoadOnceGoneSendsTheRoundBackToTheMachines) {
    EXPECT_EQ(AfterStrayLoad<DonutTask>({.task = DeliverDonutToCounter, .strayLoadPending = true}, {}), PickDonut);
    EXPECT_EQ(AfterStrayLoad<PizzaTask>({.task = PizzaTask::TrashBox, .strayLoadPending = true}, {}),
              PizzaTask::PickPizza);
    EXPECT_EQ(AfterStrayLoad<DonutTask>({.strayLoadPending = true}, {.holdsStrayLoad = true}), std::nullopt)
        << "still on its way";
    EXPECT_EQ(AfterStrayLoad<DonutTask>({.task = DeliverDonutToCounter}, {}), std::nullopt) << "there was none";
}

TEST(Round, TheWaitsAtTheDriveThruBeginOnArrivalAndEndByWhatLiesReady) {
    constexpr Sight kAtTable{.atPackingTable = true};
    EXPECT_TRUE(PackingWaitBegins({.task = DeliverDonutToPackingTable}, kAtTable));
    EXPECT_FALSE(PackingWaitBegins({.task = DeliverDonutToPackingTable, .packingWaitRunning = true}, kAtTable))
        << "one wait at a time";
    EXPECT_FALSE(PackingWaitBegins({.task = DeliverDonutToPackingTable}, {})) << "not there yet";
    EXPECT_FALSE(PackingWaitBegins({.task = PickDonut}, kAtTable)) << "only passing by";

    // Ready boxes come first, then donuts still in hand, then a fresh start.
    EXPECT_EQ(AfterPackingWait(DeliverDonutToPackingTable, {.boxesReady = true}), PickPackedDonutBox);
    EXPECT_EQ(AfterPackingWait(DeliverDonutToPackingTable, kSome), DeliverDonutToCounter);
    EXPECT_EQ(AfterPackingWait(DeliverDonutToPackingTable, kEmpty), PickDonut);
    // The task passed in is the current one when the wait ends, so a result must not pull back
    // someone who has since begun another.
    EXPECT_EQ(AfterPackingWait(Sleeping, {.boxesReady = true}), std::nullopt) << "moved on meanwhile";

    EXPECT_EQ(AfterBoxCheck(PickPackedDonutBox, {.boxesReady = true}), DeliverPackedDonutBoxToCounter);
    // Unlike the packing wait, a check that finds no boxes changes nothing.
    EXPECT_EQ(AfterBoxCheck(PickPackedDonutBox, kEmpty), std::nullopt);
    EXPECT_EQ(AfterBoxCheck(PickDonut, {.boxesReady = true}), std::nullopt);
}

}  // namespace
}  // namespace brumvale
