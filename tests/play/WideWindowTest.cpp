/*
 * Checks on a 1280 by 720 window that the texts of the HUD, the panels and the notices are large
 * enough to read and lie inside the window, and compares the HUD's overlaps with those on a
 * portrait screen. SetUp opens the shop and sets the window; a test then brings something up, lets
 * game time pass and calls ExpectReadable, which goes through the texts that Shown finds.
 * ExpectReadable passes when there is no text at all, so several tests first assert that what they
 * want to measure is up.
 */
#include <set>

#include "content/MainScene.h"
#include "content/shop/Floorplan.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ShrinkToFit.h"
#include "game/core/SaveWarning.h"
#include "game/meta/powerups/TimerManager.h"
#include "game/services/ShortNotice.h"
#include "game/services/house/HousePlacard.h"
#include "support/MetaFixture.h"

namespace brumvale {
namespace {

/// A phone held sideways.
const Vec2 kWindow{1280, 720};

class WideWindow : public MetaFixture {
protected:
    void SetUp() override {
        Open(AreaId::PizzaTableD);
        Camera::Current().SetViewportSize(kWindow);
        Advance(1);
    }

    /// What the player can read: texts with words, on canvases that are shown.
    static std::vector<const Text*> Shown() {
        std::vector<const Text*> shown;
        for (const Text* text : All<Text>()) {
            const Canvas* canvas = text->Owner().GetInParents<Canvas>();
            if (text->IsLive() && !text->GetText().empty() && canvas->space == CanvasSpace::Screen && canvas->IsShown())
                shown.push_back(text);
        }
        return shown;
    }

    /// Pixels from the top of a capital to the foot of a descender.
    static float LetterHeight(const Text& text) {
        const Rect& rect = *text.Owner().Get<Rect>();
        // The ratio is the number of pixels to one layout unit: a size of 32 in a rect 100 units
        // high that covers 50 pixels gives 32 * 50 / 100 = 16.
        return text.style.size * rect.ScreenBounds().Size().y / rect.ActualSize().y;
    }

    static void ExpectReadable(std::string_view where) {
        // About 20: the smallest words of the tallest cards, which shrink to fit, come to 16.
        constexpr float kThumbHigh = 16;
        // One pixel of slack on each side, from -1 to 1281 and 721, forgives rounding at the
        // edges.
        const Region window{{-1, -1}, kWindow + 1.0f};
        for (const Text* text : Shown()) {
            // Of a list, only what it scrolls into view.
            const Frame frame = Place(text->Owner());
            const Region seen = frame.ScreenBounds().Within(frame.visible);
            if (seen.IsEmpty()) continue;
            EXPECT_GE(LetterHeight(*text), kThumbHigh) << where << ": " << text->GetText();
            // Cutting a region to the window leaves it unchanged just when it lies wholly inside.
            EXPECT_EQ(seen.Within(window), seen) << where << ": " << text->GetText() << " leaves the window";
        }
    }
};

TEST_F(WideWindow, TheHudAndEveryPanelFitAndReadAtAThumbsHeight) {
    ExpectReadable("HUD");
    for (const char* panel : {"Settings", "Shop", "Wheel", "Race", "Leaderboards", "Map", "Share"}) {
        Tap(panel);
        Advance(1);
        ExpectReadable(panel);
        Tap("Close");
        Advance(1);
    }
}

TEST_F(WideWindow, OnAPortraitScreenNoPanelShrinks) {
    for (const Vec2& window : {Vec2(540, 960), Vec2(1080, 2400)}) {
        Camera::Current().SetViewportSize(window);
        for (const char* panel : {"Settings", "Shop", "Wheel", "Race", "Leaderboards", "Map", "Share"}) {
            Tap(panel);
            Advance(1);
            // Looked at once the panel has been open for a second; a scale of exactly 1 means that
            // nothing was shrunk.
            for (const ShrinkToFit* fit : All<ShrinkToFit>()) {
                if (fit->IsLive()) {
                    EXPECT_EQ(fit->Owner().LocalScale(), Vec3(1)) << panel << " at " << window.x;
                }
            }
            Tap("Close");
            Advance(1);
        }
    }
}

TEST_F(WideWindow, TheLoadingScreenFitsWhole) {
    Relaunch();
    Camera::Current().SetViewportSize(kWindow);
    // Loaded by hand and advanced by just 1 s, to catch the loading screen while it is still up.
    Scene::Current().Load(BuildMainScene);
    Advance(1);
    ASSERT_TRUE(Shows("Warming up the ovens..."));
    ExpectReadable("loading");
}

TEST_F(WideWindow, TheShopsOwnAdFitsWhole) {
    Tap("Shop");
    Tap("Cash offer 2");
    Advance(1);
    ASSERT_TRUE(HousePlacard::instance->IsUp());
    ExpectReadable("placard");
}

TEST_F(WideWindow, TheNoticeThatProgressCannotBeSavedFitsWhole) {
    // Shown directly with the look of SaveWarning, so no save has to fail for it.
    ShortNotice::Show(First<SaveWarning>().look, "Progress cannot be saved: database or disk is full", 5);
    Advance(1);
    ASSERT_TRUE(Shows("Progress cannot be saved: database or disk is full"));
    ExpectReadable("save notice");
}

// Only where a portrait screen has them too, as the booster's help does its corner.
TEST_F(WideWindow, TheHudsButtonsAndClocksCoverNoMoreOfOneAnotherThanOnAPortraitScreen) {
    Tap("Map");
    Tap("Join");
    Tap("Close");
    for (const auto& [timer, name] : {std::pair{&TimerManager::instance->skateboard, "Skateboard"},
                                      std::pair{&TimerManager::instance->robot, "Robot"}}) {
        // Each offer is claimed where it stands and its ad watched, so that both timers are
        // showing when the pieces are collected.
        StandAt(timer->offerObj->Position());
        Tap(std::string("Claim ") + name);
        WatchAd();
    }
    StandAt(floorplan::kPlayerStart);
    Advance(1);

    std::vector<const Object*> pieces;
    for (const Button* button : All<Button>()) {
        const Canvas* canvas = button->Owner().GetInParents<Canvas>();
        if (button->IsLive() && canvas->space == CanvasSpace::Screen && canvas->IsShown())
            pieces.push_back(&button->Owner());
    }
    // The timers are added by hand, since the loop above takes buttons only.
    for (const PowerUpTimer* timer : {&TimerManager::instance->skateboard, &TimerManager::instance->robot}) {
        ASSERT_TRUE(timer->timerObj->IsActive());
        pieces.push_back(timer->timerObj.Get());
    }
    ASSERT_GE(pieces.size(), 12u) << "the whole HUD is there";
    // Reads the bounds anew at each call while `pieces` stays the same, so the pairs of both
    // window sizes can be compared.
    const auto overlapping = [&] {
        std::set<std::pair<const Object*, const Object*>> pairs;
        for (const Object* a : pieces) {
            for (const Object* b : pieces) {
                const Region both = a->Get<Rect>()->ScreenBounds().Within(b->Get<Rect>()->ScreenBounds());
                // `a < b` keeps one of the two orders of a pair and leaves out a piece paired with
                // itself.
                if (a < b && !both.IsEmpty()) pairs.emplace(a, b);
            }
        }
        return pairs;
    };
    const auto wide = overlapping();
    Camera::Current().SetViewportSize({540, 960});
    const auto portrait = overlapping();
    // Overlaps found only in portrait are allowed; one found only in the wide window fails.
    for (const auto& [a, b] : wide) EXPECT_TRUE(portrait.contains({a, b})) << a->Name() << " covers " << b->Name();
}

}  // namespace
}  // namespace brumvale
