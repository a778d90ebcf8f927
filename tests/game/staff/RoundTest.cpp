#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/staff/Round.h"

namespace brumvale {
namespace {

using enum TaskState;

using WingStep = RoundStep (*)(const Round&, const Sight&);

struct Case {
    const char* what;
    WingStep wing;
    Round round;
    Sight sight;
    std::optional<TaskState> begin;
    bool nap = false;
    bool checkBoxesLater = false;
    int loadsSinceShelf = 0;
};

constexpr Sight kFull{.holdsProduct = true, .handsFull = true};
constexpr Sight kSome{.holdsProduct = true};
constexpr Sight kEmpty{.emptyHanded = true};

TEST(Round, EachWingTakesUpTheTaskThatWhatItSeesCallsFor) {
    const Case cases[] = {
        {"a full load goes to the counter while the shelf is closed",
         DonutWingStep,
         {.task = Pick},
         kFull,
         DeliverToCounter},
        {"and counts towards a shelf turn once it serves",
         DonutWingStep,
         {.task = Pick},
         {.holdsProduct = true, .handsFull = true, .shelfServing = true},
         DeliverToCounter,
         false,
         false,
         1},
        {"the load after a turn's worth goes to the shelf",
         DonutWingStep,
         {.task = Pick, .loadsSinceShelf = 1},
         {.holdsProduct = true, .handsFull = true, .shelfServing = true},
         DropToPickUpCounter},
        {"a full shelf does not wait for a full load",
         PizzaWingStep,
         {.task = Pick, .loadsSinceShelf = 1},
         {.holdsProduct = true, .shelfServing = true, .shelfFull = true},
         DropToPickUpCounter},
        {"half a load waits at the machine", DonutWingStep, {.task = PickAgain}, kSome, std::nullopt},
        {"back from the counter empty-handed", DonutWingStep, {.task = DeliverToCounter}, kEmpty, PickAgain},
        {"back from the counter when a nap is due",
         PizzaWingStep,
         {.task = DeliverToCounter},
         {.emptyHanded = true, .napDue = true},
         std::nullopt,
         true},
        {"a dirty table comes before the next load",
         DonutWingStep,
         {.task = PickAgain},
         {.emptyHanded = true, .dirtyTable = true},
         CleanDirtyTable},
        {"but not in the donut wing while the robot cleans",
         DonutWingStep,
         {.task = PickAgain},
         {.emptyHanded = true, .dirtyTable = true, .robotCleans = true},
         std::nullopt},
        {"which the pizza wing does not heed",
         PizzaWingStep,
         {.task = PickAgain},
         {.emptyHanded = true, .dirtyTable = true, .robotCleans = true},
         CleanDirtyTable},
        {"the pizza wing picks again with nothing to clean", PizzaWingStep, {.task = PickAgain}, kEmpty, Pick},
        {"a second full load goes to the packing table",
         DonutWingStep,
         {.task = PickAgain},
         {.holdsProduct = true, .handsFull = true, .packingTableBuilt = true},
         DeliverDonutToPackingTable},
        {"or to the counter without a drive-thru", DonutWingStep, {.task = PickAgain}, kFull, DeliverToCounter},
        {"in the pizza wing always to the counter",
         PizzaWingStep,
         {.task = PickAgain},
         {.holdsProduct = true, .handsFull = true, .packingTableBuilt = true},
         DeliverToCounter},
        {"a box in hand goes to the window, whatever the task",
         DonutWingStep,
         {.task = CleanDirtyTable},
         {.holdsTrash = true, .holdsBox = true, .dirtyTable = true},
         DeliverPackedDonutBoxToCounter},
        {"and again each frame until it is handed over",
         DonutWingStep,
         {.task = DeliverPackedDonutBoxToCounter},
         {.holdsBox = true},
         DeliverPackedDonutBoxToCounter},
        {"once handed over, the round starts again",
         DonutWingStep,
         {.task = DeliverPackedDonutBoxToCounter},
         kEmpty,
         Pick},
        {"one who waits for boxes looks again later",
         DonutWingStep,
         {.task = PickPackedDonutBox},
         {.emptyHanded = true, .boxesReady = true},
         std::nullopt,
         false,
         true},
        {"but only once at a time",
         DonutWingStep,
         {.task = PickPackedDonutBox, .boxCheckPending = true},
         {.emptyHanded = true, .boxesReady = true},
         std::nullopt},
        {"or naps there when it is due",
         DonutWingStep,
         {.task = PickPackedDonutBox},
         {.emptyHanded = true, .napDue = true, .boxesReady = true},
         std::nullopt,
         true},
        {"no boxes to wait for: the donuts go to the counter",
         DonutWingStep,
         {.task = PickPackedDonutBox},
         kSome,
         DeliverToCounter,
         false,
         true},
        {"trash picked up in passing goes to the bin",
         DonutWingStep,
         {.task = Pick},
         {.holdsTrash = true},
         TaskState::TrashBox},
        {"and the bin leads back to the machines", PizzaWingStep, {.task = TaskState::TrashBox}, kEmpty, Pick},
        {"a table cleaned by someone else", PizzaWingStep, {.task = CleanDirtyTable}, kEmpty, Pick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RoundStep step = c.wing(c.round, c.sight);
        EXPECT_EQ(step.begin, c.begin);
        EXPECT_EQ(step.nap, c.nap);
        EXPECT_EQ(step.checkBoxesLater, c.checkBoxesLater);
        EXPECT_EQ(step.loadsSinceShelf, c.loadsSinceShelf);
    }
}

TEST(Round, ATaskTakenUpCanLeadElsewhereAtOnce) {
    EXPECT_EQ(Settle(CleanDirtyTable, {.holdsProduct = true, .dirtyTable = true}).task, Pick);
    EXPECT_EQ(Settle(CleanDirtyTable, {.dirtyTable = true}).task, CleanDirtyTable);

    const Settled atShelf = Settle(DropToPickUpCounter, {.emptyHanded = true, .atShelf = true});
    EXPECT_EQ(atShelf.task, PickAgain);
    EXPECT_TRUE(atShelf.shelfStocked);
    for (const Sight& notYet : {Sight{.emptyHanded = true}, Sight{.holdsProduct = true, .atShelf = true}}) {
        const Settled settled = Settle(DropToPickUpCounter, notYet);
        EXPECT_EQ(settled.task, DropToPickUpCounter);
        EXPECT_FALSE(settled.shelfStocked);
    }
}

TEST(Round, TheWaitsAtTheDriveThruEndByWhatLiesReady) {
    EXPECT_EQ(AfterPackingWait(DeliverDonutToPackingTable, {.boxesReady = true}), PickPackedDonutBox);
    EXPECT_EQ(AfterPackingWait(DeliverDonutToPackingTable, kSome), DeliverToCounter);
    EXPECT_EQ(AfterPackingWait(DeliverDonutToPackingTable, kEmpty), Pick);
    EXPECT_EQ(AfterPackingWait(Sleeping, {.boxesReady = true}), std::nullopt) << "moved on meanwhile";

    EXPECT_EQ(AfterBoxCheck(PickPackedDonutBox, {.boxesReady = true}), DeliverPackedDonutBoxToCounter);
    EXPECT_EQ(AfterBoxCheck(PickPackedDonutBox, kEmpty), std::nullopt);
    EXPECT_EQ(AfterBoxCheck(Pick, {.boxesReady = true}), std::nullopt);
}

}  // namespace
}  // namespace brumvale
