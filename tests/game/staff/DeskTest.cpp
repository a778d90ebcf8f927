/*
 * Walks the player up to the HR desk and the office desk, taps their upgrade rows and checks the
 * effect on staff, player and money. A desk's panel is up while the player stands there, so a test
 * has to step up to the right desk before tapping. Levels are stored and read at launch, which is
 * why saved values are prepared before opening the shop and a restart is used to prove that they
 * last.
 */
#include "content/shop/Floorplan.h"
#include "engine/navigation/PathAgent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/ShopManager.h"
#include "game/staff/HRtrigger.h"
#include "game/staff/OfficeManager.h"
#include "game/staff/Officetrigger.h"
#include "game/staff/StaffUpgradeManager.h"
#include "support/StaffFixture.h"

namespace brumvale {
namespace {

using Save = SQLiteDatabaseManager;

class DeskTest : public StaffFixture {
protected:
    void Open(int money) {
        BuyUpTo(AreaId::Office, money);
        Launch();
    }

    template <class Desk>
    void StepUpTo() {
        StandAt(First<Desk>().Owner().Position());
        // The panel does not appear in the instant he arrives, so half a second passes before
        // anything is tapped.
        Advance(0.5f);
    }

    static StaffUpgradeManager& Hr() { return *Hud().staffUpgradeManager; }
    static OfficeManager& Office() { return *Hud().officeManager; }
    // Counts the active members of the list, since it also holds staff who have not been hired.
    static int AtWork() {
        return static_cast<int>(
            std::ranges::count_if(Game().Employee_Ref, [](const auto& each) { return each->IsActive(); }));
    }
};

TEST_F(DeskTest, ThePanelIsUpWhileThePlayerStandsAtTheDeskAndTheFirstHireIsFree) {
    Open(0);
    // Being in the room is not enough; the panel belongs to the desk.
    StandAt(floorplan::kHrRoom.Centre());
    EXPECT_FALSE(Hud().HR_panel->IsActive());
    StepUpTo<HRtrigger>();
    EXPECT_EQ(Hr().third.costText->GetText(), "FREE");
    EXPECT_TRUE(Hud().hanGestureForHrandOffice->IsActive());

    Tap("Hire");
    EXPECT_EQ(AtWork(), 1);
    // The free hire is used up, and the next has a price the player cannot pay with no money.
    EXPECT_EQ(Hr().third.costText->GetText(), "500");
    EXPECT_FALSE(Hud().hanGestureForHrandOffice->IsActive());

    Tap("Hire");
    EXPECT_EQ(AtWork(), 1);
    EXPECT_TRUE(Hud().shopManager->IsLive()) << "too little money opens the shop";
    StandAt(floorplan::kPlayerStart);
    EXPECT_FALSE(Hud().HR_panel->IsActive());
}

TEST_F(DeskTest, EveryRowRisesByMoneyAndByAdAndIsBackAfterARestart) {
    Open(10'000);
    const auto raiseTwice = [&](const std::string& button, const UpgradeRow& row) {
        SCOPED_TRACE(button);
        // The price is read before the tap, because buying moves the row to its next level and
        // price.
        const int moneyLeft = Save::Money() - row.NextCost();
        Tap(button);
        Tap(button + " by ad");
        // Tapping the ad button raises nothing by itself; the second level comes once the ad has
        // been watched, and costs no money.
        EXPECT_EQ(row.Level(), 1);
        WatchAd();
        EXPECT_EQ(row.Level(), 2);
        EXPECT_EQ(Save::Money(), moneyLeft);
    };
    // Looks at what the levels do in the game and not only at the stored numbers, and serves both
    // before and after the restart.
    const auto expectSecondLevels = [] {
        EXPECT_EQ(AtWork(), 2);
        for (const auto& employee : Game().Employee) {
            EXPECT_EQ(employee->agent->maxSpeed, 6);
            EXPECT_EQ(employee->player->Capacity(), 4);
        }
        EXPECT_EQ(Office().speedLevel(), 2);
        EXPECT_EQ(Carrier().Capacity(), 4);
        EXPECT_EQ(Game().extraProfit, 4);
    };
    StepUpTo<HRtrigger>();
    raiseTwice("Staff speed", Hr().speed);
    raiseTwice("Staff capacity", Hr().capacity);
    raiseTwice("Hire", Hr().third);
    StepUpTo<Officetrigger>();
    raiseTwice("Player speed", Office().speed);
    raiseTwice("Player capacity", Office().capacity);
    raiseTwice("Profit", Office().third);
    expectSecondLevels();

    const int money = Save::Money();
    Restart();
    expectSecondLevels();
    EXPECT_EQ(Save::Money(), money);
    EXPECT_EQ(Employee(1).firstTaskDoneMaxCount, 2);
}

TEST_F(DeskTest, StoredLevelsOutOfRangeAreClampedAndARowAtItsLimitTakesNothing) {
    // Written before the launch, which brings 99 down to the limit of 5 and lifts -3 to 0. At
    // level 5 an employee carries 7.
    SaveStaff(99, 99);
    GameConstants::SaveInt("office_capacityLevel", -3);
    Open(10'000);
    EXPECT_EQ(AtWork(), 5);
    EXPECT_EQ(Employee(4).player->Capacity(), 7);
    EXPECT_EQ(Office().capacityLevel(), 0);

    StepUpTo<HRtrigger>();
    EXPECT_EQ(Hr().third.costText->GetText(), "Max");
    EXPECT_FALSE(Hr().third.upgradeButton->interactable || Hr().third.upgradeButtonAD->interactable);
    // Called directly, because the buttons are disabled by now: the methods themselves must also
    // refuse to raise a full row or take money.
    Hr().UpgradeSpeed();
    Hr().UpgradeEmployeeByAd();
    EXPECT_EQ(Hr().speedLevel(), 5);
    EXPECT_EQ(Hr().employeeCount(), 5);
    EXPECT_EQ(Save::Money(), 10'000);
}

}  // namespace
}  // namespace brumvale
