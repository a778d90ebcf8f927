/*
 * Builds the full-screen poster: a gradient strewn with sprinkles, three bobbing donuts, and a
 * countdown card at the foot. HousePlacard is given the screen, the progress ring, the seconds
 * label and the close button to work with; only the look and the wiring are made here. The donuts
 * bob in real time, so they go on even if game time stops. Showing the screen mutes the music, and
 * hiding it plays the music again.
 */
#include "content/screens/services/PlacardScreen.h"

#include <array>

#include "content/kit/Show.h"
#include "content/kit/UiKit.h"
#include "content/models/Items.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PopIn.h"
#include "game/core/ActivityEvents.h"
#include "game/core/SoundManager.h"
#include "game/services/house/HousePlacard.h"

namespace brumvale {
namespace {

using namespace ui;

/// One to each cell of a grid that stretches with the window.
void ScatterSprinkles(Object& glaze) {
    constexpr int kCells = 8;
    constexpr std::array kColors{palette::kWhite, palette::kYellow, palette::kMint, palette::kLilac, palette::kSky};
    // The fixed seed gives the same scatter each time the poster is built.
    RandomSequence dice(7);
    for (int cell = 0; cell < kCells * kCells; ++cell) {
        // Braces make the two draws run in order, x before y. The range keeps each centre at least
        // 0.15 of a cell away from the cell's edges.
        const Vec2 jitter{dice.Range(0.15f, 0.85f), dice.Range(0.15f, 0.85f)};
        // Cell 10 is column 2 of row 1; with a jitter of 0.5 both ways its anchor is (2.5 / 8, 1.5
        // / 8), or (0.3125, 0.1875).
        const Vec2 at = (Vec2(cell % kCells, cell / kCells) + jitter) / static_cast<float>(kCells);
        // Five colours over eight columns shift by three from row to row, so no colour forms a
        // vertical stripe.
        const Color color = kColors[cell % kColors.size()].WithAlpha(0.45f);
        Image& sprinkle = AddImage(glaze, AnchorPoint{at.x, at.y}(0, 0, 60, 20), Sprite::Circle(), color);
        sprinkle.Owner().SetLocalRotation(Euler(0, 0, dice.Range(0.0f, 180.0f)));
    }
}

void AddBobbingDonut(Object& poster, const Box& box, int glaze, float tilt, float seconds) {
    Object& donut = AddImage(poster, box, Sprite::Model(Shared(models::FineDonut, glaze))).Owner();
    donut.SetLocalRotation(Euler(0, 0, tilt));
    // The target is measured from where the box has put the donut, so this must follow AddImage.
    // Yoyo brings it back down the same 36 units.
    Tween::MoveLocal(donut, donut.LocalPosition() + Vec3(0, 36, 0), seconds)
        .Eased(Ease::InOutQuad)
        .Loops(Tween::kEndless, Loop::Yoyo)
        .InRealTime();
}

void AddPoster(Object& screen) {
    // Its words reach 700 units above and below its middle. Shrunk to fit 1600 units, 160 clear of the screen's edges,
    // it shows whole on a portrait screen, and on a wide one small enough to clear the countdown at the foot.
    constexpr float kKept = 1600;
    constexpr float kClear = 160;
    Object& fitted = AddFitted(screen, Vec2(Canvas::kReferenceSize.x, kKept), Vec2(0, kClear));
    Object& poster = AddElement(fitted, Sized(1080, 1920), "Poster");
    poster.Add<PopIn>();
    AddRays(poster, At(0, 20, 1300, 1300), palette::kCream);
    AddOutlinedLabel(poster, At(0, 590, 960, 210), "Brumvale", 184).outlineColor = palette::kBerry.Darker(0.2f);
    AddRibbon(poster, At(0, 420, 620, 110), "Donuts & Pizza", palette::kTeal);

    // The three periods differ (1.1, 0.9 and 1.3 seconds), so the donuts drift out of step.
    AddBobbingDonut(poster, At(-330, 190, 330, 330), 1, 24, 1.1f);
    AddBobbingDonut(poster, At(0, -30, 720, 720), 0, 8, 0.9f);
    AddBobbingDonut(poster, At(320, -290, 340, 340), 2, -22, 1.3f);
    AddOutlinedLabel(poster, At(0, -500, 960, 110), "Fresh from the fryer!", 80).outlineColor =
        palette::kBerry.Darker(0.2f);
}

void AddCountdown(Object& screen, HousePlacard& placard) {
    Object& card = AddCard(screen, Bottom(0, 190, 880, 200), palette::kWhite, Sprite::kFullyRound);
    const Box dial = Left(104, 0, 152, 152);
    placard.progress = AddProgressRing(card, dial, palette::kGreen);
    placard.secondsText = AddLabel(card, dial, "", 76);
    AddLabel(card, At(20, 34, 500, 70), "Reward on its way", 54, palette::kInk, TextAlign::Left);
    AddLabel(card, At(20, -36, 500, 56), "Close early and it's gone", 38, palette::kSlate, TextAlign::Left);
    AddIcon(card, Right(-104, 0, 116, 116), "🎁");
}

}  // namespace

void BuildPlacard(Object& root) {
    auto& placard = root.AddChild("HousePlacard").Add<HousePlacard>();
    Object& screen = AddScreen(placard.Owner(), "Screen", order::kAdPlacard).root;
    placard.screen = screen;

    Object& glaze = AddBackdrop(screen, palette::kWhite);
    glaze.Get<Image>()->sprite = Sprite::Gradient(palette::kPink, palette::kOrange.Lighter(0.3f));
    ScatterSprinkles(glaze);
    AddPoster(screen);
    AddCountdown(screen, placard);

    Image& tag = AddPlate(screen, TopLeft(110, -96, 130, 76), palette::kInk.WithAlpha(0.45f), 26);
    AddLabel(tag.Owner(), Stretch(), "Ad", 46, palette::kWhite);
    // A plain disc 18 units larger than the button each way, which leaves a rim of 9 units round
    // it.
    AddImage(screen, TopRight(-100, -100, 128, 134), Sprite::Circle());
    placard.closeButton = AddCloseButton(screen, TopRight(-100, -100, 110, 116));
    placard.closeButton->onClick.Subscribe(placard, &HousePlacard::CloseEarly);
    screen.SetActive(false);

    // Subscribed after the screen is switched off above, so that building the placard does not
    // itself start the music.
    auto& activity = screen.Add<ActivityEvents>();
    activity.onShown.Subscribe([] {
        if (SoundManager::instance) SoundManager::instance->MuteMusic();
    });
    activity.onHidden.Subscribe([] {
        if (SoundManager::instance) SoundManager::instance->PLayMusic();
    });
}

}  // namespace brumvale
