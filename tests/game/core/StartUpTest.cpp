/*
 * Takes the game from launch into the main scene and checks what the loading screen, the save and
 * the preferences do on the way. A test first puts state in place (a broken file, bought areas, a
 * stored setting), then loads the scene and lets simulated time pass, because the code under test
 * reads that state as it starts. Those about loading rely on its fixed timetable, while the later
 * ones restart the game to see what was remembered.
 */
#include <fstream>
#include <optional>

#include "content/MainScene.h"
#include "content/shop/Floorplan.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Switch.h"
#include "engine/ui/Text.h"
#include "game/core/LoadingScreen.h"
#include "game/core/SoundManager.h"
#include "game/meta/UIManager.h"
#include "support/FloorFixture.h"
#include "support/WriteProtection.h"

namespace brumvale {
namespace {

using StartUp = FloorFixture;

TEST_F(StartUp, AnUnreadableSaveIsNamedAndLeftAsItIs) {
    // A run of plain letters lacks the header that an SQLite file begins with, so it cannot be
    // taken for a database.
    const std::string contents(5000, 'x');
    const std::filesystem::path file = data.Path() / "GameDatabase.db";
    // The stream is a temporary and closes at the end of the statement, so the file is complete on
    // disk before the relaunch looks at it.
    std::ofstream(file) << contents;
    Relaunch();

    Scene::Current().Load(BuildMainScene);
    Advance(12);

    const auto& loading = First<LoadingScreen>();
    EXPECT_TRUE(loading.failurePanel->IsActive());
    EXPECT_THAT(loading.failureText->GetText(), testing::HasSubstr(file.string()));
    EXPECT_FALSE(loading.everyThing->IsActive());
    std::ifstream left(file);
    // The whole content is compared, so a save that was cut short, replaced or appended to would
    // be noticed. The stream iterator reads raw characters and skips no white space.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(left), {}), contents);
}

// A full disk or a folder that cannot be written keeps the save shut for as long as it lasts, and no longer.
TEST_F(StartUp, ASaveThatCannotBeReachedNowIsNotCalledDamagedAndLoadsOnceItCanBe) {
    BuyUpTo(AreaId::TableB);
    const int stars = Save::Stars();
    // The running game is shut down before its folder is changed, so that the next launch is the
    // first to meet both the old preferences and the protection.
    engine.reset();
    // An older game's preferences wait beside it until the save opens, and are in play before the play area wakes.
    std::ofstream(data.Path() / "preferences.json") << R"({"RateUs": 1})";
    // The optional lets the test lift the protection halfway through with reset(). It has to come
    // after the preferences are written, since the folder takes no new files from here on.
    std::optional<WriteProtection> protection(std::in_place, data.Path());
    Relaunch();
    Scene::Current().Load(BuildMainScene);
    Advance(6);

    const auto& loading = First<LoadingScreen>();
    ASSERT_TRUE(loading.failurePanel->IsActive());
    EXPECT_THAT(loading.failureText->GetText(),
                testing::AllOf(testing::HasSubstr((data.Path() / "GameDatabase.db").string()),
                               testing::HasSubstr("goes on by itself"), testing::Not(testing::HasSubstr("opened"))));
    EXPECT_FALSE(loading.everyThing->IsActive());

    protection.reset();
    // The scene is not loaded again and nothing is tapped: the loading screen has to notice by
    // itself that the save can be reached. The 20 s are an upper limit, not the expected time.
    ASSERT_TRUE(AdvanceUntil([&] { return !loading.Owner().IsActive(); }, 20));
    EXPECT_FALSE(loading.failurePanel->IsActive());
    EXPECT_EQ(Save::Stars(), stars);
    EXPECT_EQ(Prefs().GetInt("RateUs"), 1);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "preferences.json.imported"));
}

TEST_F(StartUp, LoadingWakesThePlayAreaInStagesAndHandsOverASecondApart) {
    // A row holds what is expected `at` seconds after the scene was loaded. The bar follows (at -
    // 3) / 3: at 3.5 s it stands at 0.5 / 3, about 0.17, and at 5.4 s at 2.4 / 3 = 0.8. The 60%
    // mark falls at 4.8 s, so its message is absent in the first of these rows and present in the
    // second.
    struct Moment {
        float at;
        bool playArea, gate, spawnFlag, hidden;
        float fill;
        bool splashLogged;
    };
    Scene::Current().Load(BuildMainScene);
    const auto& loading = First<LoadingScreen>();
    ASSERT_FLOAT_EQ(loading.loadingTime, 3);
    // Loading takes 3 s once the gate is up, 3 s into the scene.
    const Moment moments[] = {
        {0.5f, false, false, false, false, 0, false},      {1.5f, true, false, false, false, 0, false},
        {3.5f, true, true, false, false, 0.5f / 3, false}, {5.4f, true, true, false, false, 2.4f / 3, true},
        {6.5f, true, true, false, false, 1, true},         {7.5f, true, true, true, false, 1, true},
        {8.5f, true, true, true, false, 1, true},          {9.5f, true, true, true, true, 1, true},
    };
    float now = 0;
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.at);
        // The rows give absolute times, so only the difference to the row before is played. They
        // must therefore stay in ascending order.
        Advance(moment.at - now);
        now = moment.at;
        EXPECT_EQ(loading.everyThing->IsActive(), moment.playArea);
        EXPECT_EQ(loading.mainGate->IsActive(), moment.gate);
        EXPECT_NEAR(loading.loadingBar->fillAmount, moment.fill, 0.05f);
        // Counting the message, not just finding it, also shows that it isn't logged again on
        // later frames while the bar stays above 60%.
        EXPECT_EQ(std::ranges::count(logged, "60% loading completed!"), moment.splashLogged ? 1 : 0);
        // The game manager is asked only once the play area is awake, so the 0.5 s row claims
        // nothing about spawning.
        if (moment.playArea) {
            EXPECT_EQ(Game().startSpwaning, moment.spawnFlag);
        }
        // One column stands for three things that must change together between 8.5 s and 9.5 s:
        // the loading screen goes, the play area's audio source comes on and the sound manager may
        // play.
        EXPECT_EQ(!loading.Owner().IsActive(), moment.hidden);
        EXPECT_EQ(loading.playAreaAudioSource->IsEnabled(), moment.hidden);
        EXPECT_EQ(SoundManager::instance->startPlayingSounds, moment.hidden);
    }
}

TEST_F(StartUp, DuringLoadingTheBackKeyIsHeardAndTheMovementKeysAreNot) {
    BuyUpTo(AreaId::TableB);
    Scene::Current().Load(BuildMainScene);
    const Object& loading = First<LoadingScreen>().Owner();
    // At 1.5 s the play area is awake but the gate is not up yet, so the key arrives in the middle
    // of loading.
    Advance(1.5f);
    Input::InjectKey(Key::Back, true);
    Step();
    Input::InjectKey(Key::Back, false);
    Step();
    EXPECT_TRUE(UIManager::instance->exitCanvas->IsActive());
    Tap("Stay");
    EXPECT_FALSE(UIManager::instance->exitCanvas->IsActive());

    // The key is pressed once and stays down. The player must keep still until loading ends and
    // then walk without a second press, so the held key may be neither obeyed early nor forgotten.
    Input::InjectKey(Key::W, true);
    ASSERT_TRUE(AdvanceUntil([&] { return !loading.IsActive(); }, 20));
    const auto walked = [] { return glm::distance(Carrier().Owner().Position(), floorplan::kPlayerStart); };
    EXPECT_LT(walked(), 0.3f);
    EXPECT_TRUE(AdvanceUntil([&] { return walked() > 2; }, 5));
}

TEST_F(StartUp, EachLevelBringsItsOwnVisitorsAndThoseOfTheLevelsBefore) {
    BuyUpTo(AreaId::TableB);
    for (int level = 0; level <= 3; ++level) {
        SCOPED_TRACE(level);
        Save::SetCurrentLevel(level);
        Save::SetStars(0);
        // The level is written to the save and takes effect through the restart, when the timed
        // calls are set up. At level 2, for example, the VIP and the sleeping employees are
        // pending, the vlogger and the delivery guy are not.
        Restart();
        EXPECT_EQ(Game().IsInvoking(&GameManager::SpwanVIP), level >= 1);
        EXPECT_EQ(Game().IsInvoking(&GameManager::EmployeeCanSleep), level >= 2);
        EXPECT_EQ(Game().IsInvoking(&GameManager::SpwanVlogger), level >= 3);
        EXPECT_EQ(Game().IsInvoking(&GameManager::SpwanDeliveryGuy), level >= 3);
    }
}

TEST_F(StartUp, TheSoundSwitchSilencesEverySourceAndIsRemembered) {
    const auto audible = [] {
        // A source counts as audible by its settings alone, whether it is playing or not. Either
        // mute or zero volume makes it silent.
        return std::ranges::count_if(All<AudioSource>(), [](AudioSource* s) { return s->volume > 0 && !s->mute; });
    };
    Open(AreaId::TableB);
    const auto atFirst = audible();
    // Without some audible sources at the start, the later comparisons with 0 and with the first
    // count would prove nothing.
    ASSERT_GT(atFirst, 2);

    Tap("Settings");
    Tap("Sound");
    Tap("Vibration");
    EXPECT_EQ(audible(), 0);

    Restart();
    EXPECT_EQ(audible(), 0);
    // The fallback is 1, so a 0 can come only from the stored value.
    EXPECT_EQ(Prefs().GetInt("haptic", 1), 0);
    Tap("Settings");
    Tap("Sound");
    EXPECT_EQ(audible(), atFirst);
}

TEST_F(StartUp, EveryPressClicksOnceAndOpeningTheSettingsRunsNoSwitch) {
    Open(AreaId::TableC);
    int clicks = 0;
    // The lambda keeps a reference to the local counter, which is set back to 0 before each tap.
    // Other clips are played too and are left out of the count.
    Audio::Current().played.Subscribe([&clicks](const AudioClip& clip) {
        clicks += Contains(SoundManager::instance->clips.buttonClick, &clip) ? 1 : 0;
    });
    for (const char* button : {"Settings", "Sound", "Sound", "Vibration", "Close", "Shop", "Gems", "Cash"}) {
        SCOPED_TRACE(button);
        clicks = 0;
        Tap(button);
        EXPECT_EQ(clicks, 1);
    }

    // The volume is stored before the restart, so the switch has to start in the off position.
    // Subscribing after the restart and before the settings open catches any change event that
    // merely showing the switch would raise.
    Prefs().SetFloat("soundVolume", 0);
    Restart();
    int switched = 0;
    SoundManager::instance->soundSwitch->onValueChanged.Subscribe([&switched](bool) { ++switched; });
    Tap("Settings");
    EXPECT_EQ(switched, 0);
    EXPECT_FALSE(SoundManager::instance->soundSwitch->IsOn());
}

TEST_F(StartUp, RatingPaysOnceEver) {
    Open(AreaId::TableB);
    Tap("Settings");
    Tap("Rate us");
    // The total is compared, not a difference, so this counts on Open() leaving the player without
    // money.
    EXPECT_EQ(Save::Money(), 200);

    Restart();
    // The settings stay closed after the restart, so the button is asked for its own flag and not
    // for whether it can be seen.
    EXPECT_FALSE(UIManager::instance->rateUsButton->IsActiveSelf());
}

}  // namespace
}  // namespace brumvale
