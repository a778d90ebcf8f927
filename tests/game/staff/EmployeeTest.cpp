/*
 * Lets employees go about their work in a simulated shop and checks which task follows which,
 * where they stand and what they hold. An employee belongs to the donut wing or the pizza wing,
 * and each wing has a task manager with its own state, so the helpers first find out which is in
 * charge. Tests buy areas, save the staff's number and level, launch, and then step time until a
 * task is reached. Naps start only after they are allowed, and the last test measures the waiting
 * places without running any work.
 */
#include <map>
#include <ostream>
#include <variant>

#include "content/shop/Floorplan.h"
#include "engine/animation/Animator.h"
#include "engine/camera/CameraRig.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "game/customers/QueueCounter.h"
#include "game/customers/drivethru/DrivThruBoxOperation.h"
#include "game/floor/kitchen/DonutStackCounter.h"
#include "game/floor/kitchen/PickUpStackCounter.h"
#include "game/floor/kitchen/PizzaStackCounter.h"
#include "game/floor/kitchen/ProductMaker.h"
#include "support/StaffFixture.h"

namespace brumvale {
namespace {

using enum DonutTask;
using testing::ElementsAre;

/// The task at hand in whichever wing the employee works.
struct Doing {
    // Both constructors convert silently, so a plain DonutTask or PizzaTask can stand wherever a
    // Doing is expected, as in Reaches(PickDonut).
    Doing(DonutTask task) : task(task) {}
    Doing(PizzaTask task) : task(task) {}
    // The comparison covers the kind of task as well as its value, so a donut task never equals a
    // pizza task that happens to have the same number.
    bool operator==(const Doing&) const = default;
    // GoogleTest finds this by its name and prints the wing and the number when a comparison
    // fails, where it would otherwise dump bytes.
    friend void PrintTo(const Doing& doing, std::ostream* out) {
        *out << (doing.task.index() == 0 ? "donut task " : "pizza task ")
             << std::visit([](auto task) { return static_cast<int>(task); }, doing.task);
    }

    // The order matters to PrintTo, which takes index 0 for the donut wing.
    std::variant<DonutTask, PizzaTask> task;
};

class EmployeeTest : public StaffFixture {
protected:
    // The staff are saved before the launch, because that is when their number and level are read.
    void Open(AreaId last, int employees = 1, int level = 1) {
        BuyUpTo(last);
        SaveStaff(employees, level);
        Launch();
    }

    static Doing Task() {
        const auto& pizzas = *Employee().aiTaskManagerPizzaCycle;
        // The pizza manager is enabled while the employee works in that wing, and the donut state
        // says nothing about him then.
        if (pizzas.IsEnabled()) return pizzas.currentTaskState;
        return Employee().currentTaskState;
    }

    // The result must not be dropped, as it is the only sign that the time ran out.
    [[nodiscard]] bool Reaches(Doing task, float seconds = 90) {
        return AdvanceUntil([task] { return Task() == task; }, seconds);
    }

    /// The next tasks that the first employee takes up.
    std::vector<Doing> NextTasks(std::size_t count) {
        std::vector<Doing> tasks;
        // The capture is made afresh on each pass, so every wait is for a change from the task
        // just recorded. If nothing changes for a minute the loop ends early, and the short list
        // fails the comparison instead of hanging the test.
        while (tasks.size() < count && AdvanceUntil([last = Task()] { return Task() != last; }, 60))
            tasks.push_back(Task());
        return tasks;
    }

    // Allowing a nap does not start one: the employee dozes off at some later point in his round,
    // in whichever wing he is. The extra frame lets the sleeping state take hold before a test
    // looks at it.
    void PutToSleep() {
        Game().EmployeeCanSleep();
        ASSERT_TRUE(AdvanceUntil([] { return Task() == Sleeping || Task() == PizzaTask::Sleeping; }, 90));
        Step();
    }

    // A bare object under the hand that can be passed off as trash, pizza, box or donut.
    static Object& Item() { return Employee().player->playerHand->AddChild("Item"); }
};

TEST_F(EmployeeTest, WithoutADriveThruEveryLoadGoesStraightToTheCounter) {
    Open(AreaId::HrDesk);
    ASSERT_TRUE(Reaches(DeliverDonutToCounter));
    // With no packing table the round is just these two tasks. Two loads have been dropped by the
    // time the list ends, and together they make the six donuts counted below.
    EXPECT_THAT(NextTasks(3), ElementsAre(PickDonutAgain, DeliverDonutToCounter, PickDonutAgain));
    Advance(0.3f);
    EXPECT_EQ(Game().queueCounter->donutStackCounter->donutAvailableList.size(), 6u);
}

TEST_F(EmployeeTest, OneWhoFindsEveryStockedMachineTakenWaitsWhereHeIs) {
    Open(AreaId::MachineB, 2);
    const auto& machines = Employee().machines;
    for (const auto& machine : machines) {
        // The machines are stopped and emptied so that the test alone decides where there is
        // something to fetch.
        machine.maker->start = false;
        // The list is swapped for an empty one before its objects are destroyed, so the machine
        // never holds products that are gone.
        for (const auto& product : std::exchange(machine.maker->products, {})) product->Destroy();
    }
    const auto stock = [](const AITaskManager::Machine& machine) { machine.maker->products.emplace_back(Spawn()); };
    // With no speed the second employee stays put, and his choice is read from his target and not
    // from where he arrives.
    Employee(1).SpeedUpEmployee(0);

    stock(machines[1]);
    Employee().Begin(PickDonut);
    // He has taken the only product and still has room for more, so he is now waiting at machine
    // 1.
    ASSERT_TRUE(AdvanceUntil([&] { return Employee().player->donutCount() == 1; }, 20));
    stock(machines[0]);
    Employee(1).Begin(PickDonut);
    Advance(1);
    // The first keeps his place although machine 0 has been stocked since, and the second goes
    // there because machine 1 is taken. Each has a spot of his own at a machine.
    EXPECT_EQ(Employee().agent->Target(), machines[1].spot);
    EXPECT_EQ(Employee(1).agent->Target(), Employee(1).machines[0].spot);
}

TEST_F(EmployeeTest, ADirtyTableComesBeforeTheNextLoad) {
    Open(AreaId::HrDesk);
    ASSERT_TRUE(Reaches(DeliverDonutToCounter));
    // The table is soiled while he carries a load: he delivers that first, then cleans, empties
    // his hands at the bin and only then fetches again.
    SoilTable();
    EXPECT_THAT(NextTasks(3), ElementsAre(CleanDirtyTable, DonutTask::TrashBox, PickDonut));
    EXPECT_TRUE(AdvanceUntil([] { return Game().cafeCounter->DirtyTables.empty(); }, 1));
    EXPECT_TRUE(Employee().player->IsEmptyHanded());
}

TEST_F(EmployeeTest, TrashThatArrivesInHandAtTheBinIsStillBinned) {
    Open(AreaId::HrDesk);
    auto& trash = Employee().player->trash_inhandList;
    Employee().Owner().SetPosition(Employee().TrashBox->Position());
    // He is put at the bin and kept there, so the trash appears after he has arrived. Binning it
    // must not depend on the moment of walking in.
    Employee().SpeedUpEmployee(0);
    Step(2);
    trash.emplace_back(Item());
    EXPECT_TRUE(AdvanceUntil([&] { return trash.empty(); }, 2));
}

TEST_F(EmployeeTest, OneSleepsAtATimeAndWakesByItself) {
    Open(AreaId::HrDesk, 3);
    const auto sleepers = [] {
        return std::ranges::count_if(Game().Employee, [](const auto& each) { return each->isSleeping; });
    };
    Game().EmployeeCanSleep();
    ASSERT_TRUE(AdvanceUntil([&] { return sleepers() > 0; }, 60));
    // Waits for the number of sleepers to differ from one, so running out of time is the good
    // outcome: nobody woke and nobody joined him for 19.5 seconds.
    EXPECT_FALSE(AdvanceUntil([&] { return sleepers() != 1; }, 19.5f));
    // Brings the nap to 21 seconds, past its end at about 20.
    Advance(1.5f);
    for (const auto& each : Game().Employee) EXPECT_NE(each->currentTaskState, Sleeping);
    // One nap uses up the permission, so the others do not drop off after him.
    EXPECT_FALSE(Game().employeeCanSleep);
}

TEST_F(EmployeeTest, OneWhoDozesOffAsTheCounterTakesHisLoadSleepsAtHisOwnPlace) {
    Open(AreaId::HrDesk);
    Game().EmployeeCanSleep();
    ASSERT_TRUE(AdvanceUntil([] { return Employee().isSleeping; }, 60));
    Advance(2);
    // The nap began as the load was leaving his hands; two seconds later he must be at his own
    // place and not where he happened to be.
    EXPECT_LT(Distance(Employee().Owner(), *Employee().cashCounter), 0.05f);
    EXPECT_EQ(Employee().animator->GetInteger("State"), 15);
}

TEST_F(EmployeeTest, StandingByPausesTheNapAndThreeSecondsOfItEndIt) {
    Open(AreaId::HrDesk);
    PutToSleep();
    const Vec3 beside = Employee().Owner().Position() + kForward;
    EXPECT_TRUE(Employee().sleepCanvas->IsActive());

    StandAt(beside);
    Advance(2);
    // Two of the three seconds needed have passed, so the ring is two thirds full.
    EXPECT_NEAR(Employee().sleepRadial->fillAmount, 2.0f / 3, 0.05f);
    StandAt(floorplan::kPlayerStart);
    // Leaving early throws the progress away; the next visit starts from nothing.
    EXPECT_EQ(Employee().sleepRadial->fillAmount, 0);
    // 21 seconds have now passed since he fell asleep. A nap lasts about 20, so he would be awake
    // if the two seconds beside him had counted towards it.
    Advance(19);
    ASSERT_TRUE(Employee().isSleeping);

    StandAt(beside);
    Advance(3.05f);
    EXPECT_FALSE(Employee().isSleeping);
    EXPECT_TRUE(Employee().animator->GetBool("Slap"));
    // He is no longer asleep, but the task stays on Sleeping while the slap plays, and the round
    // goes on after that.
    EXPECT_EQ(Task(), Sleeping);
    EXPECT_TRUE(Reaches(PickDonutAgain, 3));
    EXPECT_FALSE(Employee().animator->GetBool("Slap"));
}

TEST_F(EmployeeTest, PackedBoxesGoToTheWindow) {
    Open(AreaId::DriveThru, 1, 2);
    ASSERT_TRUE(Reaches(PickPackedDonutBox, 120));
    // The task changes as soon as the boxes are on their way to him; the count in his hands
    // catches up a moment later, hence the short wait below.
    EXPECT_THAT(NextTasks(1), ElementsAre(DeliverPackedDonutBoxToCounter)) << "a box in the air is as good as held";
    Advance(0.3f);
    EXPECT_GT(Employee().player->boxCount(), 0);
    ASSERT_TRUE(Reaches(PickDonut, 10));
    // He has just gone back to fetching, so he must still be near the window where the boxes were
    // dropped.
    EXPECT_LT(Distance(Employee().Owner(), *Employee().drivethruCashCounter), 2);
}

// Places at the packing table are a body apart, and a stride at full speed is more than half of that.
TEST_F(EmployeeTest, OneWhoseNapIsDueWhenThePackingWaitEndsDozesOffWhereHeWaited) {
    constexpr float kHoverboardSpeed = 12;
    constexpr float kStandingStill = 0.01f;
    Open(AreaId::DriveThru, 1, 2);
    // At this speed a single frame of walking carries him much further than the tolerance, so even
    // one unwanted step would show.
    Employee().SpeedUpEmployee(kHoverboardSpeed);
    // The exact moment the wait ends: he stands at the table and the boxes are packed, but he has
    // not yet gone to fetch them.
    const auto waitsWithBoxesReady = [] {
        const AITaskManager& employee = Employee();
        return employee.currentTaskState == DeliverDonutToPackingTable && employee.agent->reachedEnd &&
               !Game().driveThruDonutBoxStack->BoxStack.empty();
    };
    ASSERT_TRUE(AdvanceUntil(waitsWithBoxesReady, 120));
    const Vec3 waitedAt = Employee().Owner().Position();

    // Allowed at that very moment, so the nap and the next walk fall due together.
    Game().EmployeeCanSleep();
    ASSERT_TRUE(Reaches(Sleeping, 5));
    Step();
    EXPECT_LT(glm::distance(Employee().Owner().Position(), waitedAt), kStandingStill);
}

TEST_F(EmployeeTest, ChangesWingAtTheShelfWithEmptyHandsAndNapsInEither) {
    Open(AreaId::PizzaCounter, 1, 2);
    const auto& pizzas = *Employee().aiTaskManagerPizzaCycle;
    // Changing wings takes a full round through packing and delivery, hence the long limit.
    ASSERT_TRUE(AdvanceUntil([&] { return pizzas.IsEnabled(); }, 240));
    EXPECT_TRUE(Employee().player->IsEmptyHanded());

    PutToSleep();
    EXPECT_EQ(pizzas.currentTaskState, PizzaTask::Sleeping);

    // The pan lets a load for the shelf pass.
    ASSERT_TRUE(Reaches(PizzaTask::DropPizzasToPickUpCounter));
    // He is set down at the pizza counter with pizzas meant for the shelf. All 4, a full load at
    // level 2, must still be in his hands after half a second.
    Employee().Owner().SetPosition(pizzas.pizzaCashCounter->Position());
    Advance(0.5f);
    EXPECT_EQ(Employee().player->pizzaCount(), 4);

    ASSERT_TRUE(AdvanceUntil([&] { return !pizzas.IsEnabled(); }, 20));
    EXPECT_TRUE(Employee().player->IsEmptyHanded());
    EXPECT_TRUE(Reaches(DeliverDonutToPackingTable));
}

TEST_F(EmployeeTest, WhatWasPickedUpInPassingIsTakenWhereItBelongs) {
    Open(AreaId::PizzaCounter, 1, 2);
    PlayerController& hands = *Employee().player;
    // Waits for empty hands, slips one item in and expects it gone within 20 seconds. The distance
    // is checked too, because an item given up at the wrong counter would also leave the hands
    // empty. The method that adds the item is passed as a member pointer.
    const auto isDelivered = [&](void (PlayerController::*add)(Object&), const Object& place) {
        if (!AdvanceUntil([&] { return hands.IsEmptyHanded(); }, 60)) return false;
        (hands.*add)(Item());
        return AdvanceUntil([&] { return hands.IsEmptyHanded(); }, 20) && Distance(Employee().Owner(), place) < 2.5f;
    };
    const auto& pizzas = *Employee().aiTaskManagerPizzaCycle;
    // A pizza is handed to him during donut work, and later a box and a donut during pizza work,
    // so each item has to be carried across to where it belongs.
    ASSERT_TRUE(Reaches(DeliverDonutToCounter));
    EXPECT_TRUE(isDelivered(&PlayerController::AddPizza, *pizzas.pizzaCashCounter));

    ASSERT_TRUE(AdvanceUntil([&] { return pizzas.IsEnabled(); }, 240));
    EXPECT_TRUE(isDelivered(&PlayerController::AddBox, *Employee().drivethruCashCounter));
    EXPECT_TRUE(isDelivered(&PlayerController::AddDonut, *Employee().donutCashCounter));
    // After the detours he must find his way back into the pizza round.
    EXPECT_TRUE(Reaches(PizzaTask::DeliverPizzaToCounter));
}

/// Where a point of the floor shows on the screen, in units of the floor across it: the camera looks down at a slant.
Vec2 OnScreen(const Vec3& floor) {
    const CameraRig rig;
    const Vec3 deeper = Yaw(rig.yaw) * kForward;
    // Depth is shortened by the sine of the camera's pitch: looking straight down it keeps its
    // full length, while at 30 degrees two units of floor would show as one.
    return {glm::dot(floor, rig.Across()), glm::dot(floor, deeper) * glm::sin(glm::radians(rig.pitch))};
}

// From the camera, people who stand close merge into one heap of caps. At every spot where all five may wait, each head
// shows whole, and so do the heads of those who wait at spots side by side.
TEST_F(EmployeeTest, FiveWhoWaitAtOneSpotStandAHeadApartOnTheScreen) {
    constexpr int kStaff = 5;
    // The widest head, a tall employee's, and a little air.
    constexpr float kHeadOnScreen = 1.15f;
    constexpr float kHalfABody = 0.2f;
    Open(AreaId::PizzaTableD, kStaff);
    // Spots side by side, whose waiting employees the camera sees together.
    std::map<std::string, std::map<std::string, std::vector<Vec3>>> rows;
    // Records where each of the five would stand at a spot. The places are grouped by row and then
    // by name, because heads are compared within a spot and between the spots of one row, but not
    // between rows.
    const auto add = [&rows](const std::string& row, const std::string& name, auto spotOf) {
        for (int i = 0; i < kStaff; ++i) rows[row][name].push_back(spotOf(Employee(i))->Position());
    };
    // These three share a row, so people waiting at one are also kept apart from those at the
    // other two.
    add("packing table", "packing pan", [](const AITaskManager& staff) { return staff.packingTable; });
    add("packing table", "box pick-up", [](const AITaskManager& staff) { return staff.drivethruBoxPickupCounter; });
    add("packing table", "window tray", [](const AITaskManager& staff) { return staff.drivethruCashCounter; });
    add("donut counter", "donut pan", [](const AITaskManager& staff) { return staff.cashCounter; });
    add("pizza counter", "pizza pan",
        [](const AITaskManager& staff) { return staff.aiTaskManagerPizzaCycle->cashCounter; });
    add("shelf", "shelf", [](const AITaskManager& staff) { return staff.pickUpCounterPos; });
    // The bins have rows of their own and are checked only against themselves.
    add("donut bin", "donut bin", [](const AITaskManager& staff) { return staff.TrashBox; });
    add("pizza bin", "pizza bin", [](const AITaskManager& staff) { return staff.aiTaskManagerPizzaCycle->TrashBox; });
    // The grand machine is still to be bought.
    for (std::size_t i = 0; i < Employee().machines.size(); ++i) {
        if (!Employee().machines[i].maker->IsLive()) continue;
        add("donut machines", "machine " + std::to_string(i),
            [i](const AITaskManager& staff) { return staff.machines[i].spot; });
    }
    for (std::size_t i = 0; i < Employee().aiTaskManagerPizzaCycle->machines.size(); ++i) {
        add("ovens", "oven " + std::to_string(i),
            [i](const AITaskManager& staff) { return staff.aiTaskManagerPizzaCycle->machines[i].spot; });
    }

    for (const auto& [row, spots] : rows) {
        for (const auto& [name, places] : spots) {
            // The spot is the smallest volume near the middle, where the first employee stands; a station's is larger.
            const Shape* spot = nullptr;
            for (const BoxCollider* volume : All<BoxCollider>()) {
                const Shape& shape = volume->WorldShape();
                // A negative gap means that the point lies inside the volume. Volumes that are not
                // live or not triggers are left out, as nobody is served there.
                const bool holds = volume->IsLive() && volume->Kind() == ColliderKind::Trigger &&
                                   shape.GapTo(OnGround(places[0])).distance < 0;
                // A station's volume can enclose the same point, so the one with the smaller floor
                // area wins: half sizes of 1 by 1 beat 3 by 2.
                if (holds && (!spot || shape.halfSize.x * shape.halfSize.y < spot->halfSize.x * spot->halfSize.y))
                    spot = &shape;
            }
            // Stops here because the checks below would otherwise follow a null pointer.
            ASSERT_NE(spot, nullptr) << name;
            for (const Vec3& place : places) {
                // Half the body at least reaches into the volume, and none of it stands in the thing served.
                EXPECT_LT(spot->GapTo(OnGround(place)).distance, kHalfABody) << "off the " << name;
                for (const Collider* solid : Physics::Current().Obstacles()) {
                    const Shape& shape = solid->WorldShape();
                    // Solids that are not live, or that a body can pass, do not count. Touching
                    // one is allowed, since a gap of 0 still passes.
                    if (solid->Kind() == ColliderKind::Solid && solid->IsLive() && shape.StandsInTheWay()) {
                        EXPECT_GE(shape.GapTo(OnGround(place)).distance, 0) << name << " in " << solid->Owner().Name();
                    }
                }
            }
            for (std::size_t i = 0; i < places.size(); ++i) {
                // Starting after i takes each pair once and never compares a place with itself:
                // five places make ten pairs.
                for (std::size_t j = i + 1; j < places.size(); ++j) {
                    EXPECT_GE(glm::distance(OnScreen(places[i]), OnScreen(places[j])), kHeadOnScreen)
                        << "employees " << i << " and " << j << " at the " << name;
                }
            }
        }
        for (const auto& [name, places] : spots) {
            for (const auto& [otherName, others] : spots) {
                // The order of the names lets each pair of spots through once and skips a spot
                // paired with itself. Three spots at the packing table give three pairs of 25
                // distances.
                if (name >= otherName) continue;
                for (const Vec3& place : places) {
                    for (const Vec3& other : others) {
                        EXPECT_GE(glm::distance(OnScreen(place), OnScreen(other)), kHeadOnScreen)
                            << "at the " << name << " and the " << otherName;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace brumvale
