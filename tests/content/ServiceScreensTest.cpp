/*
 * Plays through the screens for ads, consent, lost connections and sharing, on the platform that
 * the desktop host makes from a settings file. LaunchWith writes that file, starts the game and
 * registers a reward that counts in paid; RequestAd then asks for an ad and tells whether the
 * placard came up. Tests that go offline exchange the network for a scripted one after the launch.
 */
#include <fstream>

#include "content/kit/UiKit.h"
#include "content/screens/services/InstantAdButton.h"
#include "engine/Engine.h"
#include "engine/timing/Time.h"
#include "game/services/AdsHandler.h"
#include "game/services/ads/AdsLoading.h"
#include "game/services/house/ConsentForm.h"
#include "game/services/house/HousePlacard.h"
#include "host/app/MakePlatform.h"
#include "support/ServicesFixture.h"

namespace brumvale {
namespace {

using testing::Contains;
using testing::HasSubstr;

class ServiceScreens : public ServicesFixture {
protected:
    void LaunchWith(const std::string& settings, Desktop desktop = {}) {
        // The stream is a temporary, so the file is closed and complete before MakePlatform is
        // called. The data folder is kept, so a second launch finds what the first one saved.
        std::ofstream(data.Path() / "platform.toml") << settings;
        Relaunch();
        platform = MakePlatform(data.Path(), std::move(desktop));
        Launch();
        AdsHandler::SetReward(RewardCode::LevelComplete, [this] { ++paid; });
    }

    // False when no placard is up within three frames, as happens offline.
    bool RequestAd() {
        AdsHandler::Request(RewardCode::LevelComplete);
        Step(3);
        return HousePlacard::instance->IsUp();
    }

    /// A button in the middle of a panel.
    static RewardedAdButton& AddInstantButton() {
        const ui::Screen screen = ui::AddScreen(Scene::Root(), "Shop", ui::order::kPanels);
        return AddInstantAdButton(screen.root, ui::Sized(400, 140), "Free");
    }

    static Button& ButtonReading(std::string_view caption) {
        // If nothing shows the caption, at() throws and the test fails there.
        return *Showing(caption).at(0)->Owner().GetInParents<Button>();
    }

    std::string Read(const std::string& name) const {
        // The temporary stream lives until the string is built. A file that does not exist reads
        // as empty.
        return {std::istreambuf_iterator<char>(std::ifstream(data.Path() / name).rdbuf()), {}};
    }

    int paid = 0;
};

TEST_F(ServiceScreens, ThePlacardTakesAllInputPaysOnlyAtItsEndAndIsReadyAgain) {
    LaunchWith("");
    const Button& behind = *AddInstantButton().Owner().Get<Button>();
    ASSERT_TRUE(RequestAd());
    Input::InjectKey(Key::W, true);
    Advance(4.5f);
    EXPECT_FALSE(behind.IsReachable());
    EXPECT_FALSE(Input::KeyHeld(Key::W));
    // Closed before its time, the placard pays nothing.
    Tap(*HousePlacard::instance->closeButton);
    Advance(2);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(behind.IsReachable());
    // The key was held all along: the placard hides input from the game but does not forget it.
    EXPECT_TRUE(Input::KeyHeld(Key::W));

    // With game time stopped, the placard has to count on real time to end and pay.
    Time::SetScale(0);
    for (const int round : {1, 2, 3}) {
        ASSERT_TRUE(RequestAd());
        Advance(HousePlacard::kSeconds + 0.1f);
        EXPECT_EQ(paid, round);
    }
}

TEST_F(ServiceScreens, TheFallbackUnitCoversForAShowingThatTheSettingsFail) {
    // The second showing is set to fail, yet the second round must pay as well.
    LaunchWith("ads.fail_every_show = 2");
    for (const int round : {1, 2}) {
        ASSERT_TRUE(RequestAd());
        Advance(HousePlacard::kSeconds + 0.1f);
        EXPECT_EQ(paid, round);
    }
    EXPECT_THAT(logged, Contains("Showing Rewarded ad at index : 1 with ID : house-fallback"));
}

TEST_F(ServiceScreens, TheInstantButtonPaysAndIsGreyOfflineAndMayVanishMidAd) {
    LaunchWith("");
    auto& network = Install<ScriptedNetwork>(platform.network);
    RewardedAdButton& offer = AddInstantButton();
    offer._onRewardGranted.Subscribe([this] { ++paid; });
    const Button& button = *offer.Owner().Get<Button>();
    // Offline comes first, so that the loop ends with a button that can be tapped.
    for (const bool online : {false, true}) {
        network.reachable = online;
        Step(3);
        EXPECT_EQ(button.interactable, online);
    }
    Tap(button);
    Advance(HousePlacard::kSeconds + 0.1f);
    EXPECT_EQ(paid, 1);

    Tap(button);
    // The reload removes the button while its ad is up. The placard outlives it and runs to its
    // end, but paid stays at 1.
    Scene::Reload();
    Step();
    EXPECT_TRUE(HousePlacard::instance->IsUp());
    Advance(HousePlacard::kSeconds + 0.1f);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(Find<AdsLoading>()._wait->IsActive());
}

TEST_F(ServiceScreens, TheConsentFormAsksOnceAndOnlyAgreementIsPassedOn) {
    for (const bool agree : {false, true}) {
        // The engine goes before the folder it works in. The second round needs an empty folder,
        // or the first answer would still count.
        engine.reset();
        std::filesystem::remove_all(data.Path());
        std::filesystem::create_directory(data.Path());
        LaunchWith("consent.required = true\nattribution.key = 'hush'");
        EXPECT_EQ(Time::Scale(), 0);
        Advance(1);
        Tap(agree ? *ConsentForm::instance->acceptButton : *ConsentForm::instance->declineButton);
        Step(10);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(RequestAd());
        // The entry must be there after agreement and missing after a refusal, so the match is
        // compared with the answer.
        EXPECT_EQ(testing::Value(Read("attribution.jsonl"), HasSubstr(R"("dataUsage":true)")), agree);
        EXPECT_THAT(Read("attribution.jsonl"), testing::Not(HasSubstr("hush")));

        // The same folder again: the form stays away because the answer was saved, and ads come up
        // whichever it was.
        LaunchWith("consent.required = true");
        EXPECT_FALSE(ConsentForm::instance->screen->IsActive());
        EXPECT_TRUE(RequestAd());
    }
}

TEST_F(ServiceScreens, TheAdNoticesComeAndGoEvenAfterAnInstantAdHidTheirObject) {
    LaunchWith("");
    auto& network = Install<ScriptedNetwork>(platform.network);
    AdsLoading& notices = Find<AdsLoading>();
    notices.HideWait();
    notices.OnAdNotAvailable();
    Advance(1.2f);
    notices.OnAdNotAvailable();
    // The first notice is 1.2 seconds old and still up beside the second; 0.1 seconds later only
    // the second is left.
    EXPECT_EQ(Showing("Ads are loading..").size(), 2u);
    Advance(0.1f);
    EXPECT_EQ(Showing("Ads are loading..").size(), 1u);

    network.reachable = false;
    Step(3);
    EXPECT_FALSE(RequestAd());
    Advance(1);
    Tap(ButtonReading("Wi-Fi"));
    EXPECT_THAT(logged, Contains("Wi-Fi settings can only be opened on Android devices."));
    network.reachable = true;
    Step();
    EXPECT_FALSE(notices._noInternet->IsActive());
}

TEST_F(ServiceScreens, GoingOfflineHoldsTheGameUntilARetryFindsTheNetwork) {
    LaunchWith("");
    auto& network = Install<ScriptedNetwork>(platform.network);
    network.reachable = false;
    // The game still runs after 59 seconds offline and is held by 61, so a short loss of
    // connection does not interrupt play.
    Advance(59);
    EXPECT_EQ(Time::Scale(), 1);
    Advance(2);
    const Button& retry = ButtonReading("Retry");
    Tap(retry);
    network.reachable = true;
    Advance(1);
    // The network is back, but only a tap on the button lets the game go on. Until then time is
    // slowed to almost nothing, not to 0.
    EXPECT_EQ(Time::Scale(), 0.0001f);
    Tap(retry);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(retry.IsReachable());
}

TEST_F(ServiceScreens, SharingCopiesTheLinkAndSaysSoOnlyIfThatWorked) {
    std::string clipboard;
    // Copying succeeds only while the clipboard is empty: the first attempt stores the link and
    // returns true, the second finds it there and returns false. Two shares thus give one message.
    LaunchWith("", {.copy = [&](const std::string& text) { return std::exchange(clipboard, text).empty(); }});
    for (int attempt = 0; attempt < 2; ++attempt) platform.intents->Share({.text = "link"});
    EXPECT_EQ(clipboard, "link");
    EXPECT_EQ(Showing("Link copied!").size(), 1u);
}

}  // namespace
}  // namespace brumvale
