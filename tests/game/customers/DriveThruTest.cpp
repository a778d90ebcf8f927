/*
 * Follows donuts through the drive-through: packed into boxes by fours, carried to the tray at the
 * window, and handed to a line of cars that pay per box. Each stage passes its goods on through a
 * plain list, so a test can fill any list directly and begin in the middle of the chain. The long
 * run at the end keeps the cars circling under uneven supply and checks on every frame that they
 * neither bump into each other nor get served away from the window.
 */
#include "content/shop/Floorplan.h"
#include "engine/Engine.h"
#include "engine/core/Lists.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManager.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/customers/drivethru/BoxStackCounter.h"
#include "game/customers/drivethru/DrivThruBoxOperation.h"
#include "game/customers/drivethru/DriveThruManager.h"
#include "game/floor/MoneyStockPile.h"
#include "game/floor/PlayerController.h"
#include "game/floor/kitchen/DonutStackCounter.h"
#include "support/GameFixture.h"

namespace brumvale {
namespace {

class DriveThruShop : public GameFixture {
protected:
    void SetUp() override {
        // The areas are bought before the launch, so that the game finds the drive-through already
        // open when it starts.
        BuyUpTo(AreaId::DriveThru);
        Launch();
    }

    static DrivThruBoxOperation& Packing() { return *Game().driveThruDonutBoxStack; }
    static Handles<Object>& Pan() { return Packing()._donutStackCounter->donutAvailableList; }
    static DriveThruManager& Window() { return *DriveThruManager::instance; }
    static Handles<Object>& Tray() { return Window().boxStackCounter->boxAvailableList; }

    // Fills the stack up to `count` and does not add that many: a stack of 3 stays as it is when 2
    // are asked for.
    static void Stock(Handles<Object>& stack, int count) {
        while (Count(stack) < count) stack.emplace_back(Spawn());
    }
};

TEST_F(DriveThruShop, PacksFoursUntilTheStackIsFull) {
    Packing().maxCapacity = 2;
    Stock(Pan(), 15);
    // The first box appears between 4 s and 4.4 s, so the 12 s further on are time enough for a
    // second one and for a third that must not come.
    Advance(4);
    EXPECT_EQ(Count(Packing().BoxStack), 0);
    Advance(0.4f);
    EXPECT_EQ(Count(Packing().BoxStack), 1);
    Advance(12);
    EXPECT_EQ(Count(Packing().BoxStack), 2);
    // Two boxes took 8 of the 15 donuts, and the full stack stops the packing with 7 left. After
    // the limit is raised, one more box leaves 3, too few for another.
    EXPECT_EQ(Count(Pan()), 7);

    Packing().maxCapacity = 9;
    Advance(12);
    EXPECT_EQ(Count(Packing().BoxStack), 3);
    EXPECT_EQ(Count(Pan()), 3);
}

TEST_F(DriveThruShop, BoxesGoOnlyIntoFreeHandsAndABatchIgnoresThoseHeld) {
    Stock(Packing().BoxStack, 4);
    Carrier().AddDonut(Spawn());
    StandAt(floorplan::kBoxPickUpSpot);
    Advance(1);
    EXPECT_EQ(Carrier().boxCount(), 0);

    // The player stays on the spot, so the pick-up has to begin as soon as his hands are free of
    // donuts.
    Carrier().RemoveDonut();
    Carrier().AddBox(Spawn());
    Advance(1);
    // A batch is two boxes. The one already held does not count towards it, so the carrier ends
    // with 3 and the stack with 4 - 2 = 2.
    EXPECT_EQ(Carrier().boxCount(), 3);
    EXPECT_EQ(Count(Packing().BoxStack), 2);
}

TEST_F(DriveThruShop, TheTrayTakesBoxesThatReachACarrierWhoIsAlreadyThere) {
    // The player stands at the tray before he holds anything, so the hand-over cannot depend on
    // arriving with boxes.
    StandAt(floorplan::kWindowTraySpot);
    for (int box = 0; box < 7; ++box) Carrier().AddBox(Spawn());
    Advance(1.6f);
    EXPECT_EQ(Count(Tray()), 7);
    EXPECT_EQ(Carrier().boxCount(), 0);
}

TEST_F(DriveThruShop, DonutsBecomeBoxesThatACarPaysFor) {
    for (int donut = 0; donut < 8; ++donut) Carrier().AddDonut(Spawn());
    StandAt(floorplan::kPackingSpot);
    // Eight donuts make exactly two boxes of four, which is all that the car can be sold later on.
    ASSERT_TRUE(AdvanceUntil([] { return Count(Packing().BoxStack) == 2; }, 12));
    StandAt(floorplan::kBoxPickUpSpot);
    Advance(1);
    StandAt(floorplan::kWindowTraySpot);
    ASSERT_TRUE(AdvanceUntil([] { return Count(Window().DriveThruQueueLine) == 4; }, 20));
    // These refer to the cars, not to places in the line, so the second can still be recognised
    // after it has moved up to the head.
    const carDetails& first = *Window().DriveThruQueueLine[0];
    const carDetails& second = *Window().DriveThruQueueLine[1];
    EXPECT_TRUE(first.CarCanvas->IsEnabled() && !second.CarCanvas->IsEnabled());

    // Leaving during the first wait calls the hand-over off.
    StandAt(Window().Owner().Position());
    Advance(1);
    StandAt(floorplan::kWindowTraySpot);
    Advance(3);
    EXPECT_EQ(Count(Tray()), 2);

    StandAt(Window().Owner().Position());
    Advance(7);
    EXPECT_EQ(Window()._moneyStockPile->donutsSold, 2);
    EXPECT_GT(Window()._moneyStockPile->TotalMoneyOnStockPile(), 0);
    EXPECT_EQ(Window().DriveThruQueueLine.at(0), &second);
    EXPECT_TRUE(!first.CarCanvas->IsEnabled() && second.CarCanvas->IsEnabled());
}

TEST_F(DriveThruShop, TheFirstBoxOfACarIsStoredAsItLands) {
    // With a manager at the window, boxes are sold without the player standing there.
    Window().HireManager();
    Stock(Tray(), 1);
    ASSERT_TRUE(AdvanceUntil([] { return Count(Tray()) == 0 && Window()._moneyStockPile->donutsSold == 1; }, 30));
    // Read with no further step after the sale, so the stored amount must be written with the box
    // itself and not when the car's order is complete.
    EXPECT_EQ(SQLiteDatabaseManager::GetStockPileAmount(Window()._moneyStockPile->prefIndex), 1);
}

// The parameter is the number of frames per second.
class LongDriveThruTraffic : public DriveThruShop, public testing::WithParamInterface<int> {};

/// Boxes come in bursts, so that returning cars meet the line at every stage of its advance.
TEST_P(LongDriveThruTraffic, CarsKeepTheirDistanceAndAreServedAtTheWindow) {
    constexpr float kCarLength = 4;
    const int fps = GetParam();
    Window().HireManager();
    const auto& cars = Window().carDetails;
    for (int burst = 0; burst < 40; ++burst) {
        // Tops the tray up to between 1 and 5 boxes. What the cars have not taken counts towards
        // that.
        Stock(Tray(), 1 + burst % 5);
        for (int frame = 0; frame < fps * (5 + burst % 7) + burst * 3; ++frame) {
            // One long frame of 0.33 s is mixed in, at a later frame in each burst, provided the
            // burst lasts that long. Cars must not run into one another when they cover so much
            // ground at once.
            engine->Tick(frame == 100 + burst * 5 ? 0.33f : 1.0f / static_cast<float>(fps));
            for (int i = 0; i < Count(cars); ++i)
                ASSERT_GT(Distance(cars[i]->Owner(), cars[(i + 1) % Count(cars)]->Owner()), kCarLength + 0.3f);
            for (const auto& car : Window().DriveThruQueueLine) {
                // A car down to its last box is in the middle of being served, so it has to be
                // standing at the window.
                if (car->TotalBoxRequired == 1) {
                    ASSERT_NEAR(car->Owner().Position().z, floorplan::kWindow.z, 1.7f);
                }
            }
        }
    }
    // A line that never moved would keep its distances too, so a minimum of sales shows that the
    // traffic flowed.
    EXPECT_GT(Window()._moneyStockPile->donutsSold, 60);
}

INSTANTIATE_TEST_SUITE_P(LongRun, LongDriveThruTraffic, testing::Values(30, 60));

}  // namespace
}  // namespace brumvale
