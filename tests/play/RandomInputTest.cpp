/*
 * Plays the game with a seeded stream of random input and checks after each 40 seconds of game
 * time that the player can still walk and stands on the walkable floor. DoAnything makes one
 * random move and then steps some frames; CanWalk brings the game back to a state where walking
 * can be tried. The choices are drawn from `dice`, seeded by the test's parameter, so an added or
 * removed draw changes the input that follows it.
 */
#include <cstdlib>

#include "content/shop/Floorplan.h"
#include "engine/camera/Camera.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/graphics/DrawList.h"
#include "engine/input/Input.h"
#include "engine/timing/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "engine/ui/paint/UiPainter.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScreen.h"
#include "game/floor/PlayerController.h"
#include "game/meta/UIManager.h"
#include "game/services/AdsHandler.h"
#include "support/GameFixture.h"

namespace brumvale {
namespace {

/// Taps, drags, keys and window sizes at random. BRUMVALE_RANDOM_MINUTES sets the game time it lasts.
class RandomInput : public GameFixture, public testing::WithParamInterface<std::tuple<bool, int>> {
protected:
    // Reaches 5% past each edge: on a window 1000 wide, x runs from -50 to 1050, so that points
    // outside it are tried too.
    Vec2 AnyPoint() { return Input::ScreenSize() * Vec2(dice.Range(-0.05f, 1.05f), dice.Range(-0.05f, 1.05f)); }

    void DoAnything() {
        switch (dice.Range(0, 11)) {
            case 0:
                Input::InjectTap(AnyPoint());
                break;
            case 1:
                // A key may stay down through later actions, until another draw or CanWalk
                // releases it.
                Input::InjectKey(static_cast<Key>(dice.Range(0, static_cast<int>(Key::Right))), dice.Range(0, 2) == 0);
                break;
            case 2:
                Input::InjectWheel(AnyPoint(), dice.Range(-5.0f, 5.0f));
                Input::InjectKey(Key::Back, dice.Range(0, 5) == 0);
                Input::InjectKey(Key::Back, false);
                break;
            case 3:
                Camera::Current().SetViewportSize({dice.Range(180, 2400), dice.Range(180, 2400)});
                world.Build(glm::ivec2(1024));
                painter.PaintFrame();
                painter.TakePatches();
                break;
            case 4:
            case 5:
            case 6:
                Input::InjectPointerDown(AnyPoint());
                Step(dice.Range(0, 2));
                Input::InjectPointerMove(AnyPoint());
                Step(dice.Range(1, 150));
                Input::InjectPointerUp(Input::PointerPosition());
                break;
            default:
                TapAnyButton();
        }
        // With zero frames the next action falls into the same frame as this one.
        Step(dice.Range(0, 25));
    }

    void TapAnyButton() {
        std::vector<Button*> buttons = All<Button>();
        std::erase_if(buttons, [](const Button* button) { return !button->IsLive() || !button->IsReachable(); });
        // The check also keeps the range valid, since an empty list would ask for an index up to
        // -1.
        if (!buttons.empty()) Input::InjectTap(buttons[dice.Range(0, Count(buttons) - 1)]->ScreenCenter());
    }

    /// Closes whatever is open by its own buttons, and tries to walk in every direction.
    bool CanWalk() {
        for (int key = 0; key < static_cast<int>(Key::Count); ++key) Input::InjectKey(static_cast<Key>(key), false);
        // One attempt takes five frames for the names and 25 for the walk, so 60 of them give up
        // after 1800 frames, or 36 s.
        for (int attempt = 0; attempt < 60; ++attempt) {
            for (const char* name : {"Claim", "Close", "Close booster", "Collect", "Leave back office"}) {
                if (const Button* button = FindButton(name)) Input::InjectTap(button->ScreenCenter());
                Step();
            }
            const Key key = static_cast<Key>(attempt % 4);
            const Handle<Object> player = Carrier().Owner();
            const Vec3 from = player->Position();
            Input::InjectKey(key, true);
            Advance(0.5f);
            // Read while the key is still down; moving without the joystick shown does not count
            // as walking.
            const bool steering = player && UIManager::instance && Game()._joystickImg->IsEnabled();
            Input::InjectKey(key, false);
            if (steering && glm::distance(from, player->Position()) > 1) return true;
        }
        return false;
    }

    RandomSequence dice{static_cast<std::uint64_t>(std::get<int>(GetParam()))};
    DrawList world;
    UiPainter painter;
};

TEST_P(RandomInput, NeverThrowsNorLeavesThePlayerWithoutControls) {
    constexpr double kBetweenChecks = 40;
    const char* minutes = std::getenv("BRUMVALE_RANDOM_MINUTES");
    if (std::get<bool>(GetParam())) BuyEverything();
    Launch();

    // With the variable unset, the limit is 5 * 60 = 300 s. It is looked at between rounds, so the
    // last round runs to its end.
    while (Time::RealNow() < (minutes ? std::atof(minutes) : 5) * 60) {
        for (const double check = Time::RealNow() + kBetweenChecks; Time::RealNow() < check;) DoAnything();
        // The home button may just have loaded the scene again.
        ASSERT_TRUE(AdvanceUntil([] { return !First<LoadingScreen>().Owner().IsActive(); }, 15));
        const bool canWalk = CanWalk();
        const Vec3 place = Carrier().Owner().Position();
        ASSERT_TRUE(canWalk) << "at " << place.x << ", " << place.z << " after " << Time::RealNow() << " s";
        const floorplan::Plot& floor = floorplan::kWalkable;
        // Clamping leaves a point inside the plot, edges included, as it is, so equality means
        // that the player stands within it.
        ASSERT_EQ(glm::clamp(Vec2(place.x, place.z), floor.min, floor.max), Vec2(place.x, place.z));
    }
    for (int code = 0; code <= static_cast<int>(RewardCode::SpinWheel); ++code) {
        EXPECT_EQ(AdsHandler::HasReward(static_cast<RewardCode>(code)), code != 20) << code;
    }
}

// Two shops times two seeds make four runs; `true` buys everything before the launch.
INSTANTIATE_TEST_SUITE_P(NewAndCompleteShop, RandomInput, testing::Combine(testing::Bool(), testing::Values(1, 2)));

}  // namespace
}  // namespace brumvale
