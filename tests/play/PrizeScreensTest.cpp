/*
 * Taps through the screens that give prizes, namely the shop's offers, the wheel, the delivery
 * track and the ad breaks, and compares what they show with what reaches the saved balances. Most
 * tests open the shop, press buttons by name, watch an ad to its end or close it early, and let
 * game time pass. Restarts and jumps of the wall clock check what has to outlast a session. Other
 * tests look at the order of painting, at the wheel by itself, at who holds the controls and at
 * the reported events.
 */
#include <set>

#include "content/shop/Floorplan.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "game/expansion/PurchaseAreaBehaviour.h"
#include "game/meta/AdBreakManager.h"
#include "game/meta/ShopManager.h"
#include "game/meta/UIManager.h"
#include "game/meta/prizes/DeliveryRewards.h"
#include "game/meta/prizes/WheelManager.h"
#include "game/meta/prizes/WheelSpinner.h"
#include "game/services/house/HousePlacard.h"
#include "game/staff/HRtrigger.h"
#include "support/MetaFixture.h"
#include "support/ScriptedServices.h"

namespace brumvale {
namespace {

using namespace std::chrono_literals;

using PrizeScreens = MetaFixture;

/// The objects below `object`, itself first, in the order in which they are painted: back to front.
void InPaintingOrder(const Object& object, std::vector<const Object*>& order) {
    // A parent comes before its children and siblings keep their order, so an object with a higher
    // index is painted over one with a lower index.
    order.push_back(&object);
    for (const auto& child : object.Children()) InPaintingOrder(*child, order);
}

/// The amount on the wheel that stands under the pointer.
const Text* TopLabel(const WheelManager& manager) {
    // Screen heights grow upwards, so the label with the greatest y is the one at the top. The
    // wheel must have at least one label, as max needs a range that is not empty.
    return std::ranges::max(manager.wheel->Owner().GetAll<Text>(), {},
                            [](Text* text) { return text->Owner().Get<Rect>()->ScreenPoint().y; });
}

TEST_F(PrizeScreens, TheShopPaysTheOfferThatWasWatchedToItsEnd) {
    Open();
    Tap("Shop");
    EXPECT_FALSE(FindButton("Gems offer 1"));
    Tap("Cash offer 2");
    // Closing the ad before its end must leave the balance at 0.
    Tap(*HousePlacard::instance->closeButton);
    Advance(1);
    EXPECT_EQ(Save::Money(), 0);

    Watch("Cash offer 2");
    // The balances add up from here: 800 for offer 2, then 2000 for offer 3 and 250 for offer 1.
    EXPECT_EQ(Save::Money(), 800);
    Watch("Cash offer 3");
    EXPECT_EQ(Save::Money(), 2800);
    Watch("Cash offer 1");
    EXPECT_EQ(Save::Money(), 3050) << "fetched when pressed";
    Tap("Gems");
    Watch("Gems offer 3");
    EXPECT_EQ(Save::Diamond(), 40);
    Tap("Close");
    EXPECT_TRUE(BackInTheShop());

    Tap("Wheel");
    // The wheel's panel is still open at this point, so the gems panel has to come up over it.
    UIManager::instance->shopManager->OpenGemsPanel();
    Advance(1);
    EXPECT_TRUE(FindButton("Gems offer 1")) << "it opens in front of other panels";
}

TEST_F(PrizeScreens, TheGameClosesCleanlyDuringAnAd) {
    Open();
    Tap("Shop");
    Tap("Cash offer 2");
    // The test ends with the ad still up, so what it tries is the fixture's teardown in that
    // state.
    ASSERT_TRUE(AdvanceUntil([] { return HousePlacard::instance->IsUp(); }, 1));
}

TEST_F(PrizeScreens, TheWheelPaysWhatIsDrawnUnderItsPointer) {
    Open();
    Tap("Wheel");
    const WheelManager& manager = First<WheelManager>();
    for (int spin = 0; spin < 4; ++spin) {
        // Both balances are read before the spin, as the prize may be in either.
        const int money = Save::Money();
        const int diamonds = Save::Diamond();
        Watch("Spin");
        EXPECT_FALSE(manager.spinButton->interactable);
        ASSERT_TRUE(AdvanceUntil([&] { return manager.rewardPnl->IsActive(); }, 4.1f));

        const auto labels = manager.wheel->Owner().GetAll<Text>();
        // A label whose own up direction points down on the screen would be read upside down.
        for (const Text* label : labels)
            EXPECT_GE((label->Owner().Rotation() * kUp).y, 0) << label->GetText() << " reads upside down";
        const Text* top = TopLabel(manager);
        // Labels and prizes share one order, so the index of the top label finds its prize.
        const Prize& prize = manager.prizes.at(IndexOf(labels, top));
        EXPECT_EQ(manager.rewardTxt->GetText(), top->GetText());
        EXPECT_EQ(Save::Money() - money, prize.money);
        EXPECT_EQ(Save::Diamond() - diamonds, prize.diamonds);
        Tap("Collect");
    }

    // The sum grows whether the prize is money or diamonds.
    const int before = Save::Money() + Save::Diamond();
    Watch("Spin");
    // Leaves while the wheel still turns; the four seconds after it give the spin time to be paid.
    Tap("Close");
    Advance(4);
    EXPECT_TRUE(BackInTheShop());
    EXPECT_GT(Save::Money() + Save::Diamond(), before) << "a spin is paid even if the player leaves";
    Tap("Wheel");
    Advance(1);
    EXPECT_TRUE(FindButton("Spin") && manager.spinButton->interactable);
}

TEST_F(PrizeScreens, ASpinCutShortByTheGameEndingIsPaidAtTheNextStart) {
    Open();
    Tap("Wheel");
    // One whole turn first: with the test's seed, the turn cut short then stops far from where a new wheel stands.
    Watch("Spin");
    ASSERT_TRUE(AdvanceUntil([] { return First<WheelManager>().rewardPnl->IsActive(); }, 4.1f));
    Tap("Collect");
    Watch("Spin");
    // The segment owed is stored while the wheel still turns, and counts from 1: segment 1 is the
    // prize at index 0.
    const int segment = Prefs().GetInt("SpinWheelOwedSegment");
    ASSERT_THAT(segment, testing::AllOf(testing::Ge(1), testing::Le(WheelSpinner::kSegments)));
    const Prize prize = First<WheelManager>().prizes.at(segment - 1);
    // Read during the spin, before the prize is paid, so that the differences after the restart
    // hold exactly this prize.
    const int money = Save::Money();
    const int diamonds = Save::Diamond();
    ASSERT_TRUE(First<WheelManager>().wheel->IsSpinning());

    Restart();
    const WheelManager& manager = First<WheelManager>();
    EXPECT_EQ(Save::Money() - money, prize.money);
    EXPECT_EQ(Save::Diamond() - diamonds, prize.diamonds);
    EXPECT_TRUE(Shows(std::to_string(prize.ShownAmount()))) << "the prize is shown as after a whole spin";
    EXPECT_TRUE(manager.rewardPnl->IsActive());
    Tap("Collect");
    EXPECT_TRUE(FindButton("Spin") && manager.spinButton->interactable);
    EXPECT_EQ(TopLabel(manager)->GetText(), std::to_string(prize.ShownAmount())) << "the wheel shows where it stopped";

    // A second restart finds nothing owed: the balance stays as it was and the wheel does not open
    // by itself.
    Restart();
    EXPECT_EQ(Save::Money() - money, prize.money) << "paid once";
    EXPECT_FALSE(First<WheelManager>().Owner().IsActive());
}

TEST_F(PrizeScreens, TheWheelsPayOutFliesFromBehindTheCardThatTellsIt) {
    Open();
    Tap("Wheel");
    const WheelManager& manager = First<WheelManager>();
    Watch("Spin");
    ASSERT_TRUE(AdvanceUntil([&] { return manager.rewardPnl->IsActive(); }, 4.1f));
    // Gives the pieces time to spread, so that some of them cross the card.
    Advance(0.5f);

    const Object& card = *manager.rewardTxt->Owner().Parent();
    const Region face = card.Get<Rect>()->ScreenBounds();
    std::vector<const Object*> order;
    InPaintingOrder(manager.Owner(), order);
    int overCard = 0;
    for (const Object* burst : {manager.cashEffect.Get(), manager.DiamondEffect.Get()}) {
        // The burst of the currency that was not won stays off.
        if (!burst->IsActive()) continue;
        for (const auto& piece : burst->Children()) {
            // A piece beside the card cannot hide it, so its place in the order does not matter.
            if (face.Within(piece->Get<Rect>()->ScreenBounds()).IsEmpty()) continue;
            ++overCard;
            EXPECT_LT(IndexOf(order, piece.get()), IndexOf(order, &card)) << piece->Name() << " hides the prize";
        }
    }
    // If no piece crossed the card, the loop above would have compared nothing and passed.
    EXPECT_GT(overCard, 0) << "the pay-out is not flying";
}

using WheelSpinnerTest = EngineFixture;

TEST_F(WheelSpinnerTest, StopsOnEverySegmentAndNoOther) {
    auto& wheel = Spawn().Add<WheelSpinner>();
    std::set<int> seen;
    wheel.onStopped.Subscribe([&](int segment) { seen.insert(segment); });
    // Were the eight segments equally likely, 80 spins would miss one of them about once in 5000
    // tries.
    for (int spin = 0; spin < 80; ++spin) {
        wheel.Spin();
        // A spin lasts more than 1.9 seconds and ends within 4.1, the same limit that the tests of
        // the wheel's panel wait for.
        Advance(1.9f);
        ASSERT_TRUE(wheel.IsSpinning());
        ASSERT_TRUE(AdvanceUntil([&] { return !wheel.IsSpinning(); }, 2.2f));
    }
    // Comparing whole sets also catches a segment outside 1 to 8.
    EXPECT_EQ(seen, (std::set{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(PrizeScreens, TheTrackPaysTenStepsAcrossARestartAndThenStartsOver) {
    Open();
    Tap("Map");
    Tap("Join");
    for (int step = 1; step <= 9; ++step) {
        Watch("Deliver");
        // The fourth step gives a skateboard instead of cash, so no cash may fly and some animator
        // must show the board.
        if (step == 4) {
            EXPECT_FALSE(DeliveryRewards::instance->cashEffect->IsActive());
            EXPECT_TRUE(std::ranges::any_of(All<Animator>(), [](Animator* a) { return a->GetBool("Skateboard"); }));
        }
    }
    Tap("Close");
    EXPECT_TRUE(BackInTheShop());

    Restart();
    Tap("Delivery");
    DeliveryRewards& track = *DeliveryRewards::instance;
    EXPECT_EQ(track.motorcycle->GetInteger("StepNum"), 9);
    // The ticks count from 0: index 8 is the ninth step, which is done, and index 9 the tenth,
    // which is not.
    EXPECT_TRUE(track.tick[8]->IsActive() && !track.tick[9]->IsActive());
    // Nine of ten steps place the track at 0.9.
    EXPECT_NEAR(track.content->NormalizedPosition(), 0.9f, 1e-3f);
    Watch("Deliver");
    EXPECT_FALSE(track.freeRewardBtn->interactable);
    // Calls the reward directly, past the button that is now off. The totals below must be those
    // of the ten watched steps alone.
    track.GetReward();
    EXPECT_EQ(Save::Money(), 2900);
    EXPECT_EQ(Save::Diamond(), 550);

    Restart();
    // The fallback of -1 tells a stored 0, the start of a new round, from a missing key.
    EXPECT_EQ(Prefs().GetInt("DeliveryIndex", -1), 0);
    EXPECT_TRUE(DeliveryRewards::instance->freeRewardBtn->interactable);
}

TEST_F(PrizeScreens, TheEventRunsForFiveDaysFromTheBuildingOfTheDriveThru) {
    Open(AreaId::SkinRoom);
    EXPECT_FALSE(FindButton("Delivery"));
    Save::AddMoney(5000);
    for (const PurchaseAreaBehaviour* pad : All<PurchaseAreaBehaviour>()) {
        // Standing on the pad pays for the drive-thru out of the money added above, and its
        // building starts the event.
        if (pad->eventName == "unlock_drive_thru") StandAt(pad->Owner().Position());
    }
    ASSERT_TRUE(AdvanceUntil([] { return Shows("5 days"); }, 15));
    EXPECT_EQ(Prefs().GetString("LaunchDeliveryTime"), "2025-06-02 09:00:00");

    // 1223 days before 2 June 2025 is 26 January 2022, so the stored start now lies in the future
    // and is replaced by the current time.
    wallClock.now -= 1223 * 24h;
    Restart();
    EXPECT_TRUE(Shows("5 days")) << "a start in the future, after the clock was set back, reads as now";
    EXPECT_EQ(Prefs().GetString("LaunchDeliveryTime"), "2022-01-26 09:00:00");

    // 111 of the event's 120 hours are gone. The 9 that are left make no whole day, so the text
    // reads 0 days.
    wallClock.now += 4 * 24h + 15h;
    Restart();
    Tap("Map");
    Tap("Join");
    EXPECT_TRUE(Shows("0 days")) << "joining does not prolong it";

    // One second past the five days the event is over, and its stored start goes with it.
    wallClock.now += 9h + 1s;
    Restart();
    EXPECT_FALSE(FindButton("Delivery"));
    EXPECT_FALSE(Prefs().HasKey("LaunchDeliveryTime"));
}

TEST_F(PrizeScreens, AnAdBreakCountsDownAndWaitsForItsAnswer) {
    Open();
    // Seconds between breaks, kept short so that the test need not wait long.
    RemoteConfig::inGameAdTime = 20;
    ASSERT_TRUE(AdvanceUntil([] { return Shows("BREAK IN 04"); }, 22));
    Advance(4.5f);
    EXPECT_TRUE(Shows("BREAK IN 00"));
    Tap("Get now");
    Tap(*HousePlacard::instance->closeButton);
    Advance(1);
    // The ad was closed early, so nothing is paid and the break still holds the controls.
    EXPECT_FALSE(UIManager::instance->cf2Canvas->IsActive());
    EXPECT_EQ(Save::Money(), 0);

    Watch("Get now");
    EXPECT_EQ(Save::Money(), 30);
    EXPECT_TRUE(BackInTheShop() && UIManager::instance->cf2Canvas->IsActive());

    Object& notice = *Game().adBreakManager->adLoadingInObject;
    // The wait counts anew from the end of the break: at 19.5 seconds the notice is off, at 20.5
    // it is on.
    Advance(19.5f);
    EXPECT_FALSE(notice.IsActive());
    Advance(1);
    EXPECT_TRUE(notice.IsActive());
    // The notice is active by now, but nothing in it may be drawn until there is a countdown to
    // show.
    EXPECT_TRUE(std::ranges::none_of(notice.GetAll<Graphic>(), &Graphic::IsLive))
        << "no empty pill before the countdown";
}

TEST_F(PrizeScreens, TheFirstBreakComesWithTheFirstLevelAndWaitsBehindItsPanel) {
    Open(AreaId::DonutCounter);
    RemoteConfig::inGameAdTime = 1;
    ASSERT_TRUE(AdvanceUntil([] { return Shows("Ad Loading In 4"); }, 42));
    // The countdown reads on a card of its own, which goes with it.
    const std::vector<Text*> texts = All<Text>();
    const auto line = std::ranges::find(texts, "Ad Loading In 4", &Text::GetText);
    ASSERT_NE(line, texts.end());
    // The first child of the line's parent is painted before the line and so lies behind it.
    const Object& backing = (*line)->Owner().Parent()->Child(0);
    EXPECT_TRUE(backing.IsActive());
    Advance(5.1f);
    EXPECT_FALSE(Shows("Ad Loading In 0"));
    EXPECT_FALSE(backing.IsActive());
    EXPECT_TRUE(BackInTheShop());

    // A long interval, so that no other break falls due during the rest of the test.
    RemoteConfig::inGameAdTime = 180;
    // Enough stars for the first level bring up its panel, and the break has to wait until that is
    // claimed.
    Save::SetStars(Game().levelStars.front());
    const int money = Save::Money();
    Advance(1);
    EXPECT_FALSE(FindButton("Get now"));
    Tap("Claim");
    EXPECT_TRUE(FindButton("Get now"));
    Tap("Close");
    EXPECT_TRUE(BackInTheShop() && UIManager::instance->cf2Canvas->IsActive());
    // The money was read before the claim, so neither the claim nor closing the break may add to
    // it.
    EXPECT_EQ(Save::Money(), money);
}

// A break that waits behind a desk's panel leaves the player free to walk away from the desk, which closes that panel.
TEST_F(PrizeScreens, ABreakTakesTheControlsOnlyOnceItIsSeen) {
    Open();
    StandAt(First<HRtrigger>().Owner().Position());
    Advance(0.5f);
    ASSERT_TRUE(UIManager::instance->HR_panel->IsActive());
    RemoteConfig::inGameAdTime = 1;
    const AdBreakManager& adBreak = *Game().adBreakManager;
    // The break's panel counts as open here although the desk's panel still covers it, which is
    // why its button cannot be found below.
    ASSERT_TRUE(AdvanceUntil([&] { return adBreak.panel.IsOpen(); }, 8));
    RemoteConfig::inGameAdTime = 180;
    Advance(1);
    EXPECT_FALSE(FindButton("Get now"));
    ASSERT_TRUE(UIManager::instance->cf2Canvas->IsActive());
    const Vec3 atDesk = Carrier().Owner().Position();
    const Vec2 middle = Input::ScreenSize() / 2.0f;
    Input::InjectPointerDown(middle);
    // A drag of 60 down from the middle steers the player. That he moves more than 1 shows that
    // the waiting break has not taken the controls.
    Input::InjectPointerMove(middle + Vec2(0, -60));
    Advance(0.5f);
    Input::InjectPointerUp(middle);
    EXPECT_GT(glm::distance(Carrier().Owner().Position(), atDesk), 1);

    // Away from the desk its panel closes, the break comes into view, and only then are the
    // controls taken.
    StandAt(floorplan::kPlayerStart);
    Advance(0.5f);
    EXPECT_FALSE(UIManager::instance->HR_panel->IsActive());
    EXPECT_TRUE(FindButton("Get now"));
    EXPECT_FALSE(UIManager::instance->cf2Canvas->IsActive());
    Tap("Close");
    EXPECT_TRUE(BackInTheShop() && UIManager::instance->cf2Canvas->IsActive());
}

TEST_F(PrizeScreens, EachUseIsReportedUnderItsName) {
    auto& analytics = Install<ScriptedAnalytics>(platform.analytics);
    Open();
    analytics.report("");
    Tap("Shop");
    Watch("Cash offer 1");
    Tap("Close");
    Tap("Wheel");
    Watch("Spin");
    Advance(4);
    Tap("Collect");
    Tap("Close");
    Tap("Map");
    Tap("Join");
    Watch("Deliver");
    Watch("Deliver");
    // Opens the break directly instead of waiting for its interval.
    Game().adBreakManager->ShowPopup();
    Tap("Close");
    for (const char* name :
         {"shopbutton_clicked", "watchad_coins_shop", "shopbutton_click_close", "spinwheel_opened",
          "spinwheel_ad_watched", "spinwheel_reward_claimed", "deliverypanel_opened", "deliveryreward_cash_100",
          "deliveryreward_diamond_25", "addbreak_popup_appears", "addbreak_popup_click_close"}) {
        // Exactly one of each: the two deliveries report different rewards, so neither name may
        // come twice.
        EXPECT_EQ(std::ranges::count(analytics.sent, name), 1) << name;
    }
}

}  // namespace
}  // namespace brumvale
