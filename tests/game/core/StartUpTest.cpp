#include <fstream>

#include "content/MainScene.h"
#include "content/shop/Floorplan.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/LoadingScreen.h"
#include "game/core/SoundManager.h"
#include "game/meta/UIManager.h"
#include "support/FloorFixture.h"

namespace brumvale {
namespace {

using StartUp = FloorFixture;

TEST_F(StartUp, AnUnreadableSaveIsNamedAndLeftAsItIs) {
    const std::string contents(5000, 'x');
    const std::filesystem::path file = data.Path() / "GameDatabase.db";
    std::ofstream(file) << contents;

    Scene::Current().Load(BuildMainScene);
    Advance(12);

    const auto& loading = First<LoadingScreen>();
    EXPECT_TRUE(loading.failurePanel->IsActive());
    EXPECT_THAT(loading.failureText->GetText(), testing::HasSubstr(file.string()));
    EXPECT_FALSE(loading.everyThing->IsActive());
    std::ifstream left(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(left), {}), contents);
}

TEST_F(StartUp, TheKeysWalkThePlayerOnlyOnceLoadingHasEnded) {
    BuyUpTo(AreaId::TableB);
    Scene::Current().Load(BuildMainScene);
    Input::InjectKey(Key::W, true);
    const Object& loading = First<LoadingScreen>().Owner();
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
        Restart();
        EXPECT_EQ(Game().IsInvoking(&GameManager::SpwanVIP), level >= 1);
        EXPECT_EQ(Game().IsInvoking(&GameManager::EmployeeCanSleep), level >= 2);
        EXPECT_EQ(Game().IsInvoking(&GameManager::SpwanVlogger), level >= 3);
        EXPECT_EQ(Game().IsInvoking(&GameManager::SpwanDeliveryGuy), level >= 3);
    }
}

TEST_F(StartUp, TheSoundSwitchSilencesEverySourceAndIsRemembered) {
    const auto audible = [] {
        return std::ranges::count_if(All<AudioSource>(), [](AudioSource* s) { return s->volume > 0 && !s->mute; });
    };
    Open(AreaId::TableB);
    const auto atFirst = audible();
    ASSERT_GT(atFirst, 2);

    Tap("Settings");
    Tap("Sound");
    Tap("Vibration");
    EXPECT_EQ(audible(), 0);

    Restart();
    EXPECT_EQ(audible(), 0);
    EXPECT_EQ(Prefs().GetInt("haptic", 1), 0);
    Tap("Settings");
    Tap("Sound");
    EXPECT_EQ(audible(), atFirst);
}

TEST_F(StartUp, RatingPaysOnceEver) {
    Open(AreaId::TableB);
    Tap("Settings");
    Tap("Rate us");
    EXPECT_EQ(Save::Money(), 200);

    Restart();
    EXPECT_FALSE(UIManager::instance->rateUsButton->IsActiveSelf());
}

}  // namespace
}  // namespace brumvale
