/*
 * Tests the power-ups that are claimed on a pad for an ad and run for a limited time: skateboard,
 * hoverboard, extra capacity and a cleaning robot. A claim starts a timer, hides the pad's offer
 * and changes the player or switches on the robot; when the time is up the change is undone and
 * the offer returns. The tests also mix power-ups with each other, with office upgrades and with
 * the booster, since several of them act on the same speed or capacity. Adverts and the booster
 * panel lead into the same panels.
 */
#include <functional>

#include "content/shop/Floorplan.h"
#include "engine/input/Input.h"
#include "engine/physics/ThirdPersonController.h"
#include "engine/ui/Text.h"
#include "game/meta/BoosterController.h"
#include "game/meta/powerups/PowerUpIcons.h"
#include "game/meta/powerups/PowerupsController.h"
#include "game/meta/powerups/TimerManager.h"
#include "game/staff/CleaningBotTaskManager.h"
#include "game/staff/OfficeManager.h"
#include "support/StaffFixture.h"

namespace brumvale {
namespace {

class PowerUpTest : public StaffFixture {
protected:
    // The areas are bought before the launch, and the countdown is set after it, when the timers
    // exist. Twenty seconds is the length the waits in the tests count on.
    void Open() {
        BuyUpTo(AreaId::DriveThru);
        Launch();
        Timers().countdownTime = 20;
    }

    // Goes the player's way through a claim: step on the pad, tap the button, watch the ad. It
    // ends away from the pad, so the next claim starts with a new visit.
    void Claim(const PowerUpTimer& timer, const std::string& name) {
        StandAt(timer.offerObj->Position());
        Tap("Claim " + name);
        WatchAd();
        EXPECT_TRUE(timer.IsRunning() && timer.timerObj->IsActive()) << name;
        EXPECT_FALSE(timer.offerObj->IsActive() || Hud().PowerupsCanvas.IsOpen()) << name;
        StandAt(floorplan::kPlayerStart);
    }

    static TimerManager& Timers() { return *TimerManager::instance; }
    static PowerupsController& Powerups() { return *Game().powerupsController; }
    static CleaningBotTaskManager& Robot() { return *Powerups().cleaningBotTaskManager; }
};

TEST_F(PowerUpTest, APadOpensItsPanelOnceThePlayerHasStoppedOnItAndOnlyOnceAVisit) {
    Open();
    const Vec3 pad = Timers().capacity.offerObj->Position();
    Input::InjectKey(Key::W, true);
    // The held key would carry the player off, so each round puts the player back. Being on the
    // pad is not enough while the key is down.
    for (int i = 0; i < 15; ++i) StandAt(pad);
    EXPECT_FALSE(Hud().CapacityPanel->IsActive());
    Input::InjectKey(Key::W, false);
    Step(3);
    EXPECT_TRUE(Hud().CapacityPanel->IsActive());

    Hud().DisableCapacityPowerupPanel();
    // The player has not left the pad, so the closed panel must stay closed.
    Advance(1);
    EXPECT_FALSE(Hud().CapacityPanel->IsActive());

    StandAt(floorplan::kPlayerStart);
    StandAt(pad);
    // A new visit needs its own short stay before the panel opens again.
    EXPECT_FALSE(Hud().CapacityPanel->IsActive());
    Advance(0.3f);
    // The reward track grants a skateboard whatever is on the screen.
    Powerups().EnableSkateboardByAD();
    EXPECT_TRUE(Hud().CapacityPanel->IsActive() && Hud().PowerupsCanvas.IsOpen());
    StandAt(floorplan::kPlayerStart);
    EXPECT_FALSE(Hud().PowerupsCanvas.IsOpen());
}

TEST_F(PowerUpTest, OneBoardReplacesTheOtherAndTheOfficeSpeedComesBack) {
    GameConstants::SaveInt("office_speedLevel", 3);
    Open();
    // The booster also sets the speed, and would hide the values of the boards and the office.
    Game().boosterController->SetEnabled(false);
    // A reference, so each later check reads the speed as it is at that moment.
    const float& speed = Powerups().thirdPersonController->moveSpeed;

    Claim(Timers().skateboard, "Skateboard");
    EXPECT_EQ(speed, Powerups().maxSpeedSkateboard);
    // Some of the twenty seconds has already gone by on the way back from the pad.
    EXPECT_EQ(Timers().skateboard.timerText->GetText(), "00:19");
    Claim(Timers().hoverBoard, "Hoverboard");
    EXPECT_EQ(speed, Powerups().maxSpeedScooty);
    // Claiming the second board ends the first, although its time was not up.
    EXPECT_FALSE(Timers().isSkating() || Powerups().SkateBoard->IsActive());
    EXPECT_TRUE(Timers().skateboard.offerObj->IsActive() && Powerups().HoverBoard->IsActive());

    Advance(20);
    // The values are stored from index 0, so the saved level 3 is found at index 2.
    EXPECT_EQ(speed, Hud().officeManager->speedValues[2]);
    EXPECT_EQ(Powerups().playerObj->LocalPosition(), Vec3(0));
    EXPECT_FALSE(Powerups().HoverBoard->IsActive() || Timers().hoverBoard.timerObj->IsActive());
}

TEST_F(PowerUpTest, WithTheBoosterOnEveryOfficeLevelIsFasterAndNoPurchaseSlowsARide) {
    Open();
    OfficeManager& office = *Hud().officeManager;
    const float& speed = Powerups().thirdPersonController->moveSpeed;
    Step(2);
    const float boosted = speed;
    EXPECT_EQ(boosted, BoosterController::kBoostedSpeed);

    Claim(Timers().skateboard, "Skateboard");
    const float riding = speed;
    EXPECT_GE(riding, Powerups().maxSpeedSkateboard);
    // Buying an office level sets the speed too. It must not bring the ride down, neither at once
    // nor in the next frames.
    office.UpgradeSpeedByAd();
    EXPECT_GE(speed, riding) << "in the frame of the purchase";
    Step(2);
    EXPECT_GE(speed, riding) << "after it";

    Advance(20);
    float last = boosted;
    for (int level = 1; level <= Count(office.speedValues); ++level) {
        // The purchase made during the ride was the first level, so the loop buys only from the
        // second on. Each level has to beat the one before it, and the first has to beat the
        // boosted speed.
        if (level > 1) office.UpgradeSpeedByAd();
        Step(2);
        EXPECT_GT(speed, last) << "office speed level " << level;
        last = speed;
    }
    Restart();
    Step(2);
    EXPECT_EQ(Powerups().thirdPersonController->moveSpeed, last);
}

TEST_F(PowerUpTest, ExtraCapacityOutlastsAnOfficeUpgradeAndEndsAtItsLevel) {
    Open();
    Claim(Timers().capacity, "Strong arms");
    Hud().officeManager->UpgradeCapacityByAd();
    // The upgrade is bought while the extra capacity runs, so it shows only at the end: 9 for now,
    // then 3.
    EXPECT_EQ(Carrier().Capacity(), 9);
    Advance(20);
    EXPECT_EQ(Carrier().Capacity(), 3);
}

TEST_F(PowerUpTest, ARobotThatNeverHadWorkSwitchesOffToo) {
    Open();
    Claim(Timers().robot, "Robot");
    EXPECT_TRUE(Robot().IsLive());
    Advance(20);
    EXPECT_FALSE(Robot().IsLive() || Timers().robot.timerObj->IsActive());
    EXPECT_TRUE(Timers().robot.offerObj->IsActive());
}

TEST_F(PowerUpTest, TheRobotFinishesItsTablesAfterItsTimeAndTakesNothingButTrash) {
    Open();
    for (int i = 0; i < 3; ++i) SoilTable();
    // One second is too short for three tables, so the robot is still at work when its time runs
    // out.
    Timers().countdownTime = 1;
    Powerups().EnableRobotByAD();
    const PlayerController& hands = *Robot().player;
    Advance(0.1f);
    // Places the robot where donuts are picked up. Exactly three pieces of trash, and empty hands
    // at the end, show that it took none.
    Robot().Owner().SetPosition(floorplan::kDonutMachines[0] + floorplan::kAtMachine);

    ASSERT_TRUE(AdvanceUntil([&] { return hands.trash_inhandList.size() == 3; }, 20));
    // The timer is over, but the offer stays away until the robot has emptied its hands and gone
    // home.
    EXPECT_FALSE(Timers().isRobot() || Timers().robot.offerObj->IsActive());
    ASSERT_TRUE(AdvanceUntil([] { return !Robot().IsLive(); }, 20));
    EXPECT_TRUE(hands.IsEmptyHanded());
    EXPECT_EQ(Robot().Owner().Position(), floorplan::kRobotHome);
    EXPECT_TRUE(Timers().robot.offerObj->IsActive());
}

TEST_F(PowerUpTest, AdvertsTakeTurnsOpenTheirPanelAndHideWhileAPowerUpRuns) {
    Open();
    const PowerUpIcons& adverts = *PowerUpIcons::instance;
    // The first advert stands at the end of the list again to show that the turns start over after
    // the third.
    for (const auto& icon :
         {adverts.skateBoardIcon, adverts.maxSpeedIcon, adverts.robotCleanerIcon, adverts.skateBoardIcon}) {
        ASSERT_TRUE(AdvanceUntil([&] { return icon->IsActive(); }, 10.1f));
    }
    EXPECT_FALSE(adverts.maxSpeedIcon->IsActive() || adverts.robotCleanerIcon->IsActive());
    Tap("Skateboard advert");
    Tap("Claim Skateboard");
    WatchAd();
    // The ride lasts twenty seconds, and the next advert stays away for at least 25 seconds in
    // all. It then has six more to appear, so the turn goes on where it stopped.
    EXPECT_FALSE(AdvanceUntil([&] { return adverts.maxSpeedIcon->IsActive(); }, 25));
    EXPECT_TRUE(AdvanceUntil([&] { return adverts.maxSpeedIcon->IsActive(); }, 6));
}

TEST_F(PowerUpTest, TheBoosterButtonOpensAPanelThatCanBeClosed) {
    Open();
    // This tap must leave the panel closed; the button about the booster is the one that opens it.
    Tap("Booster");
    EXPECT_FALSE(UIManager::instance->BoosterPanel->IsActive());
    Tap("About the booster");
    EXPECT_TRUE(Hud().BoosterPanel->IsActive());
    Tap("Close booster");
    EXPECT_FALSE(Hud().PowerupsCanvas.IsOpen());
}

}  // namespace
}  // namespace brumvale
