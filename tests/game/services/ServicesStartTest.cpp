#include "engine/timing/Time.h"
#include "game/services/AdsHandler.h"
#include "game/services/ConnectionDetector.h"
#include "game/services/FirebaseManager.h"
#include "game/services/ads/AdManager.h"
#include "support/ServicesFixture.h"

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using ServicesStart = ScriptedServicesFixture;

TEST_F(ServicesStart, TheProbeFollowsTheNetworkAndNothingStartsBeforeItSucceeds) {
    network.reachable = false;
    Launch();
    const ConnectionDetector& probe = *ConnectionDetector::Main;
    EXPECT_EQ(network.requests, 0);

    // The device now counts as connected, but the request itself fails, so being connected is not
    // enough to start anything.
    network.error = "captive portal";
    SetOnline(true);
    // One second short of the next attempt, so a single request has been made.
    Advance(probe._networkCheckDelay - 1);
    EXPECT_EQ(network.requests, 1);
    EXPECT_THAT(logged, testing::Contains("Web Request Failed : captive portal"));
    EXPECT_EQ(consent.updates, 0);

    network.error = "";
    // Carries the clock past the delay to the second request, which succeeds and lets the whole
    // chain run.
    Advance(2);
    EXPECT_TRUE(probe.Available());
    EXPECT_THAT(ads.loads, ElementsAre("0", "1"));

    SetOnline(false);
    EXPECT_FALSE(probe.Available());
    // Losing the network is noticed without another request.
    EXPECT_EQ(network.requests, 2);
    SetOnline(true);
    EXPECT_TRUE(AdManager::Main->CanShowAd());
    // Coming back online does not ask for consent a second time.
    EXPECT_EQ(consent.updates, 1);
}

TEST_F(ServicesStart, TooLittleMemoryKeepsTheAdLayerAndAttributionOff) {
    platform.device.memoryMb = 1023;
    Launch();
    AdManager::Main->LoadRewardedAd(0);
    AdManager::Main->DisplayRewardedAd(0, true, {});
    // The request to show an ad still answers the player with the message, although the ad layer
    // never started.
    EXPECT_EQ(Showing("Ads are loading..").size(), 1u);
    Advance(5);
    EXPECT_EQ(consent.updates, 0);
    EXPECT_THAT(ads.loads, IsEmpty());
    EXPECT_THAT(attribution.calls, IsEmpty());
}

TEST_F(ServicesStart, EveryConsentOutcomeStartsTheNetworkAndOnlyTheFormTouchesTime) {
    using enum ConsentStatus;
    // One way the consent step can end. logs is the line it must write, passedOn is what
    // attribution is told before it starts, and an unset dismissal means that no form comes up.
    struct Case {
        ConsentStatus status;
        std::string logs;
        std::string passedOn;
        std::string updateError;
        bool formAvailable = true;
        std::string loadError;
        std::optional<std::string> dismissal;
    };
    const std::vector<Case> cases{
        {NotRequired, "GDPR Consent Status : NotRequired", "no gdpr"},
        {Obtained, "GDPR Consent Status : Obtained", "consent"},
        {Undetermined, "GDPR Consent Status : Undetermined"},
        {.status = Undetermined, .logs = "no update", .updateError = "no update"},
        {.status = Required, .logs = "Consent Form Not Available", .formAvailable = false},
        {.status = Required, .logs = "no form", .loadError = "no form"},
        {.status = Required, .logs = "torn form", .dismissal = "torn form"},
        {.status = Required, .logs = "Consent Gathered Successfully!", .passedOn = "consent", .dismissal = ""},
    };
    // A recognisable word, so the check at the end of the loop would find the key if it reached
    // the log.
    platform.accounts.attributionKey = "hush";
    for (const Case& outcome : cases) {
        SCOPED_TRACE(outcome.logs);
        Relaunch();
        // The records are cleared after the relaunch and before the launch, so what is compared
        // below comes from this case alone.
        logged.clear();
        attribution.calls.clear();
        ads.starts = 0;
        consent.status = outcome.status;
        consent.updateError = outcome.updateError;
        consent.formAvailable = outcome.formAvailable;
        consent.loadError = outcome.loadError;
        // Neither stopped nor normal speed, so a case without a form shows whether it left the
        // scale alone: 0.5 must survive. A form sets it to 0 while open and to 1 once dismissed.
        Time::SetScale(0.5f);
        Launch();

        if (outcome.dismissal) {
            EXPECT_EQ(Time::Scale(), 0);
            // The ad network has to wait for the player's answer while the form is open.
            EXPECT_EQ(ads.starts, 0);
            // The new status is in place before the dismissal is reported, so whatever handles the
            // dismissal already finds it.
            if (outcome.dismissal->empty()) consent.status = Obtained;
            consent.dismiss(*outcome.dismissal);
            Step(5);
        }
        EXPECT_EQ(Time::Scale(), outcome.dismissal ? 1 : 0.5f);
        // Exactly one start in every case, whether the update failed, the form could not be loaded
        // or it was closed with an error.
        EXPECT_EQ(ads.starts, 1);
        // One adapter is scripted to fail; that is logged and does not hold up the start.
        EXPECT_THAT(logged,
                    testing::IsSupersetOf<std::string>({outcome.logs, "Adapter : Broken Failed to Initialize"}));

        // Attribution must hear of consent, where the case names any, before it is initialised and
        // started.
        std::vector<std::string> expected{outcome.passedOn, "initialize hush", "start"};
        std::erase(expected, "");
        EXPECT_EQ(attribution.calls, expected);
        EXPECT_THAT(logged, Not(testing::Contains(HasSubstr("hush"))));
    }
}

TEST_F(ServicesStart, QueuedEventsAreSentOnceAndInOrderAheadOfLaterOnes) {
    Launch();
    int announced = 0;
    AdsHandler::Instance->onNetworksInitialized.Subscribe([&] { ++announced; });
    AdsHandler::Track("Shop Opened_Now");
    // A repeat on purpose: the queue must keep both and not merge equal names.
    AdsHandler::Track("Shop Opened_Now");
    analytics.report("");
    // Comes after the check has reported but before a frame has run, so it is still queued. Unlike
    // names given to Track, which are sent in lower case with underscores, this one goes out
    // unchanged.
    FirebaseManager::Main->LogEvent("As It Is", nullptr);
    EXPECT_THAT(analytics.sent, IsEmpty());

    Step(2);
    AdsHandler::Track("later");
    EXPECT_THAT(analytics.sent, ElementsAre("shop_opened_now", "shop_opened_now", "As It Is", "later"));
    EXPECT_EQ(announced, 1);

    analytics.push.tokenReceived("secret-token");
    analytics.push.messageReceived("the baker");
    EXPECT_THAT(logged, Not(testing::Contains(HasSubstr("secret-token"))));
    EXPECT_EQ(logged.back(), "Received a new message from: the baker");
}

TEST_F(ServicesStart, NoEventIsSentAfterAFailedCheck) {
    Launch();
    analytics.report("out of date");
    Step();
    AdsHandler::Track("event");
    EXPECT_THAT(analytics.sent, IsEmpty());
    EXPECT_FALSE(FirebaseManager::Main->Initialized());
}

TEST_F(ServicesStart, ADevelopmentBuildSendsNoEventsAndLoadsTheTestUnit) {
    platform.device.developmentBuild = true;
    platform.accounts.testUnitId = "test";
    LaunchWithAnalytics();
    AdsHandler::Track("event");
    EXPECT_THAT(analytics.sent, IsEmpty());
    // Both units load the test id, where a normal launch loads 0 and 1.
    EXPECT_THAT(ads.loads, ElementsAre("test", "test"));
}

TEST_F(ServicesStart, AReloadLeavesOneOfEverythingAndStartsNothingTwice) {
    LaunchWithAnalytics();
    // The handle becomes false if its object is destroyed, so it shows that the same facade lived
    // through the reload.
    const Handle<AdsHandler> facade = AdsHandler::Instance;
    // Compared after the reload: a service created again beside the surviving one would raise the
    // number.
    const auto components = Scene::Top().GetAll<Component>().size();
    const auto calls = attribution.calls;
    int paid = 0;
    AdsHandler::SetReward(RewardCode::Vault, [&] { ++paid; });

    Scene::Reload();
    Step(10);
    ASSERT_TRUE(facade);
    EXPECT_EQ(Scene::Top().GetAll<Component>().size(), components);
    EXPECT_EQ(attribution.calls, calls);
    EXPECT_EQ(ads.starts, 1);
    EXPECT_EQ(network.requests, 1);

    // The reward was registered before the reload and must still be paid, and paid once.
    facade->Option = RewardCode::Vault;
    facade->RewardedCallBack();
    EXPECT_EQ(paid, 1);
    // Raised by hand to count the listeners: one message means the reload did not subscribe a
    // second time.
    AdManager::Main->_onAdNotAvailable.Raise();
    EXPECT_EQ(Showing("Ads are loading..").size(), 1u);
}

}  // namespace
}  // namespace brumvale
