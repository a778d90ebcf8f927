/*
 * Sends clicks through the ad facade to a scripted ad network and compares the analytics events
 * and paid rewards that result. A click asks for the vault reward, the test then plays the
 * network's part by calling the callbacks of the latest showing, and a few frames later the events
 * are read. Reading the events also empties their list, so each comparison covers what happened
 * since the one before. Which units have an ad is set through the fills function, and a change
 * takes effect with the next load.
 */
#include "game/core/RemoteConfig.h"
#include "game/services/AdsHandler.h"
#include "support/ServicesFixture.h"

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsFacade : public ScriptedServicesFixture {
protected:
    // Both rewards write to one list, so a single comparison shows which was paid, how often and
    // in what order.
    AdsFacade() {
        AdsHandler::SetReward(RewardCode::Vault, [this] { paid.emplace_back("vault"); });
        AdsHandler::SetReward(RewardCode::SpinWheel, [this] { paid.emplace_back("wheel"); });
    }

    std::vector<std::string> Click() {
        AdsHandler::Request(RewardCode::Vault);
        return TakeEvents();
    }

    // Plays a complete viewing of the latest showing. The callbacks take effect on a later frame,
    // so two frames are stepped before the events are taken.
    std::vector<std::string> WatchToTheEnd() {
        ScriptedAds::Showing& ad = ads.showings.back();
        ad.impression();
        ad.rewarded("coins", 1);
        ad.closed();
        Step(2);
        return TakeEvents();
    }

    std::vector<std::string> paid;
};

TEST_F(AdsFacade, TheMainUnitPaysWhateverOptionHoldsWhenTheRewardArrives) {
    LaunchWithAnalytics();
    EXPECT_THAT(Click(), ElementsAre("Game_RVD_Online_Click", "Game_RVD_Online_Unq_Click", "rewarded_click",
                                     "rewarded_available", "online_rewarded_click"));
    // The click asked for the vault, but the option is read when the reward arrives, so the wheel
    // is paid. The change has to follow the click, which makes its own request.
    AdsHandler::Instance->Option = RewardCode::SpinWheel;
    EXPECT_THAT(WatchToTheEnd(), IsEmpty());
    EXPECT_THAT(paid, ElementsAre("wheel"));

    EXPECT_THAT(Click(), testing::Not(testing::Contains("Game_RVD_Online_Unq_Click")));
    EXPECT_EQ(ads.showings.at(1).unitId, "0");
    // Nothing is registered for this value, so the viewing completes and the list keeps its single
    // entry.
    AdsHandler::Instance->Option = static_cast<RewardCode>(20);
    WatchToTheEnd();
    EXPECT_THAT(paid, ElementsAre("wheel"));

    // The second click came too soon to count as unique; three seconds later a click does again.
    Advance(3);
    EXPECT_THAT(Click(), testing::Contains("Game_RVD_Online_Unq_Click"));
}

TEST_F(AdsFacade, MissesAreCountedUntilTheFallbackUnitStandsIn) {
    ads.fills = [](const std::string&) { return false; };
    LaunchWithAnalytics();
    // The first miss is counted but not compared, which is why the next click reports
    // RVD_AdNotAvailable2.
    Click();
    EXPECT_THAT(Click(),
                ElementsAre("Game_RVD_Online_Click", "rewarded_click", "rewarded_not_available",
                            "online_rewarded_click", "RVD_AdNotAvailable2", "fallback_rewarded_not_available"));

    ads.fills = [](const std::string& unit) { return unit == "1"; };
    // A failed load is tried again after two seconds, so by now unit 1 has its ad while unit 0
    // still has none.
    Advance(2.5f);
    EXPECT_EQ(Click().back(), "fallback_rewarded");
    EXPECT_EQ(ads.showings.at(0).unitId, "1");
    // The fallback showing restarted the count, so this miss is number 1 and not 3. It opens no
    // showing, and the viewing below still belongs to the fallback.
    EXPECT_THAT(Click(), testing::Contains("RVD_AdNotAvailable1"));
    EXPECT_THAT(WatchToTheEnd(), ElementsAre("fallback_rewarded_showed", "fallback_rewarded_close"));
    EXPECT_THAT(paid, ElementsAre("vault"));
}

TEST_F(AdsFacade, AClickThatFindsNoAdTellsThePlayerWhy) {
    ads.fills = [](const std::string&) { return false; };
    LaunchWithAnalytics();
    Click();
    EXPECT_EQ(Showing("Ads are loading..").size(), 1u);
    Advance(1.3f);
    EXPECT_THAT(Showing("Ads are loading.."), IsEmpty());

    SetOnline(false);
    EXPECT_THAT(Click(),
                ElementsAre("Game_RVD_Offline_Click", "rewarded_click", "offline_rewarded_click", "no_internet_visit"));
    EXPECT_THAT(ads.showings, IsEmpty());
}

TEST_F(AdsFacade, AFailedShowingFallsBackOnce) {
    LaunchWithAnalytics();
    Click();
    ads.showings.at(0).failed("broken");
    Step();
    EXPECT_EQ(ads.showings.at(1).unitId, "1");
    EXPECT_THAT(WatchToTheEnd(), ElementsAre("viewfail_fallback_rewarded", "viewfail_fallback_rewarded_showed",
                                             "viewfail_fallback_rewarded_close"));

    // This round opens showings 2 and 3, the main unit and its fallback, and both fail. A total of
    // four shows that a failed fallback does not lead to another, and the single vault payment
    // comes from the first round.
    Click();
    for (int failures = 0; failures < 2; ++failures) {
        ads.showings.back().failed("broken");
        Step(2);
    }
    EXPECT_THAT(TakeEvents(), ElementsAre("viewfail_fallback_rewarded", "viewfail_fallback_rewarded_failed"));
    EXPECT_EQ(ads.showings.size(), 4u);
    EXPECT_THAT(paid, ElementsAre("vault"));
}

TEST_F(AdsFacade, AnOfflineClickShowsNoAdAndWaitsOnceForTheNetwork) {
    LaunchWithAnalytics();
    SetOnline(false);
    // Two clicks are made offline, yet one internet_connected event follows, so the second click
    // did not start a second wait.
    Click();
    EXPECT_THAT(Click(),
                ElementsAre("Game_RVD_Offline_Click", "rewarded_click", "offline_rewarded_click", "no_internet_visit"));
    EXPECT_THAT(ads.showings, IsEmpty());
    SetOnline(true);
    EXPECT_THAT(TakeEvents(), ElementsAre("internet_connected"));
}

TEST_F(AdsFacade, InterstitialsAndBannersOnlySendTheirEvents) {
    LaunchWithAnalytics();
    AdsHandler& facade = *AdsHandler::Instance;
    facade.Interstitial();
    EXPECT_THAT(TakeEvents(),
                ElementsAre("interstitial_call", "online_interstitial_call", "fallback_interstitial_not_available"));
    facade.ShowMRectBanner(0);
    EXPECT_THAT(TakeEvents(), ElementsAre("mrect_banner_call", "online_mrect_banner_call", "hide_banner_call",
                                          "online_hide_banner_call"));

    facade.ShowBanner();
    // With the setting off, the next call sends nothing: the list below holds a single
    // banner_call.
    RemoteConfig::ShowBanner = false;
    facade.ShowBanner();
    SetOnline(false);
    facade.Interstitial_Splash_Gameplay();
    // Stops just short of a minute to show that the hide and banner events have not come yet; they
    // arrive between 59 and 61 seconds.
    Advance(59);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("banner_call", "online_banner_call", "interstitial_call", "offline_interstitial_call"));
    Advance(2);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("hide_banner_call", "offline_hide_banner_call", "banner_call", "offline_banner_call"));
}

TEST_F(AdsFacade, OnlyALateReturnToTheForegroundAsksForAnAppOpenAd) {
    Launch();
    // Each round spends 1.4 seconds in the background and 1.4 in front. The first return comes 1.4
    // seconds after the launch and asks for nothing; the second comes at 4.2 seconds and does,
    // which makes the total 1.
    for (const int expected : {0, 1}) {
        for (const bool inBackground : {true, false}) {
            platform.device.inBackground = inBackground;
            Advance(1.4f);
        }
        EXPECT_EQ(std::ranges::count(logged, "DoubleAd"), expected);
    }
}

}  // namespace
}  // namespace brumvale
