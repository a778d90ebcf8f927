/*
 * Drives the real scene as a player would: taps go in through the input layer, and waits advance
 * the game until a condition holds or a time limit runs out. Launch has to succeed before the
 * other helpers are of use, because they reach into the loaded scene.
 */
#include "support/GameFixture.h"

#include "content/MainScene.h"
#include "content/shop/Chain.h"
#include "content/shop/Shop.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScreen.h"
#include "game/floor/PlayerController.h"
#include "game/meta/UIManager.h"
#include "game/services/house/HousePlacard.h"
#include "host/render/Offscreen.h"

namespace brumvale {

GameFixture::~GameFixture() {
    // Checked at destruction, so the lines logged during the whole test are covered.
    for (const std::string& line : logged)
        EXPECT_THAT(line, testing::Not(testing::HasSubstr("no clip of its animator")));
}

int GameFixture::PriceOf(AreaId area) {
    return ReadAreaRecord(ReadTuning("shop"), area).price;
}

void GameFixture::Launch() {
    Scene::Current().Load(BuildMainScene);
    const Object& loading = First<LoadingScreen>().Owner();
    ASSERT_TRUE(AdvanceUntil([&] { return !loading.IsActive() && UIManager::instance->cf2Canvas->IsActive(); }, 20));
}

void GameFixture::Restart() {
    Relaunch();
    Launch();
}

GameManager& GameFixture::Game() {
    return *GameManager::instance;
}

PlayerController& GameFixture::Carrier() {
    return *Game().playerController;
}

void GameFixture::StandAt(const Vec3& place) {
    Carrier().Owner().SetPosition(Flat(place));
    Step(2);
}

Button* GameFixture::FindButton(std::string_view name) {
    // Buttons may share a name, so one that is out of reach is passed over and the search goes on.
    for (Button* button : All<Button>()) {
        if (button->Owner().Name() == name && button->IsReachable()) return button;
    }
    return nullptr;
}

void GameFixture::Tap(std::string_view name) {
    // The name is looked up anew on each check, so a button that appears during the wait is found
    // too.
    ASSERT_TRUE(AdvanceUntil([name] { return FindButton(name) != nullptr; }, 2)) << "no tap reaches '" << name << "'";
    Tap(*FindButton(name));
}

void GameFixture::Tap(const Button& button) {
    ASSERT_TRUE(AdvanceUntil([&] { return button.IsReachable(); }, 2))
        << "no tap reaches '" << button.Owner().Name() << "'";
    Input::InjectTap(button.ScreenCenter());
    Step(2);
}

void GameFixture::WatchAd() {
    // The ad must first be seen up; without this wait, the next one would pass at once on an ad
    // that has not come yet.
    ASSERT_TRUE(AdvanceUntil([] { return HousePlacard::instance->IsUp(); }, 1)) << "no ad came";
    ASSERT_TRUE(AdvanceUntil([] { return !HousePlacard::instance->IsUp(); }, HousePlacard::kSeconds + 2));
    Step(3);
}

void GameFixture::Screenshot(const std::filesystem::path& file, int width, int height) {
    Offscreen view(width, height);
    Step();
    view.Save(file);
}

}  // namespace brumvale
