#include "engine/camera/Camera.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"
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
        return text.style.size * rect.ScreenBounds().Size().y / rect.ActualSize().y;
    }

    static void ExpectReadable(std::string_view where) {
        // About 20: the smallest words of the tallest cards, which shrink to fit, come to 16.
        constexpr float kThumbHigh = 16;
        const Region window{{-1, -1}, kWindow + 1.0f};
        for (const Text* text : Shown()) {
            // Of a list, only what it scrolls into view.
            const Frame frame = Place(text->Owner());
            const Region seen = frame.ScreenBounds().Within(frame.visible);
            if (seen.IsEmpty()) continue;
            EXPECT_GE(LetterHeight(*text), kThumbHigh) << where << ": " << text->GetText();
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

}  // namespace
}  // namespace brumvale
