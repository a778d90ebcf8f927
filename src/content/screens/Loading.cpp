/*
 * Builds the loading screen: a backdrop, a page with animated title art, a donut and a bar for the
 * progress, and a failure card that starts hidden. The parts that change, with the shop's world,
 * the main gate and the ambience, are handed to a `LoadingScreen` component on the root, which
 * works them from then on. `AddTitle` is decoration and hands nothing to that component.
 */
#include "content/screens/Loading.h"

#include "content/kit/Show.h"
#include "content/kit/UiKit.h"
#include "content/models/Items.h"
#include "content/models/People.h"
#include "content/shop/Shop.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/core/LoadingScreen.h"

namespace brumvale {
namespace {

using namespace ui;

void AddTitle(Object& root) {
    struct Treat {
        Vec2 at;
        std::string_view emoji;
    };
    const Treat treats[] = {{{-390, 760}, "🍩"}, {{380, 800}, "🍕"},      {{-410, -130}, "🍕"},
                            {{410, -90}, "🍩"},  {{-340, -800}, "🧁"}, {{360, -780}, "☕"}};
    AddRays(root, At(0, 60, 1500, 1500), palette::kWhite.WithAlpha(0.3f));
    for (const auto& [at, emoji] : treats) AddIcon(root, At(at.x, at.y, 130, 130), emoji).Owner().SetName("Treat");

    AddImage(root, At(0, 60, 620, 620), Sprite::Model(Shared(models::Portrait, models::Role::Chef, 0), 15))
        .Owner()
        .SetName("Chef");
    AddOutlinedLabel(root, At(0, 590, 980, 220), "<b>Brumvale</b>", 196);
    AddRibbon(root, At(0, 430, 560, 96), "Donuts & Pizza", palette::kTeal);
    // The clip finds its targets by the names given above, so a name and its track must change
    // together. In a loop of 2.4 s the treats go from -14 to 14 degrees by 1.2 s, while the chef
    // peaks at 0.6 s and 1.8 s, which makes two bobs to one swing.
    root.Add<Animator>(Clip::Looping(2.4f)
                           .Rotate("Treat", {{0, {0, 0, -14}}, {1.2f, {0, 0, 14}}})
                           .Move("Chef", {{0, {}}, {0.6f, {0, 18, 0}}, {1.2f, {}}, {1.8f, {0, 18, 0}}}));
}

}  // namespace

void BuildLoadingScreen(const Shop& shop, Object& mainGate) {
    Object& root = AddScreen(shop.root, "Loading", order::kLoading).root;
    // The gradient covers the whole root and takes the presses, so that they don't reach what lies
    // behind it.
    AddImage(root, Stretch(), Sprite::Gradient(palette::kPink, palette::kPeach)).Owner().Add<PressArea>();
    // Laid out for a portrait screen, whole: a wide one, which is fewer units high, shows it smaller.
    Object& page = AddFitted(root);
    AddTitle(page);

    auto& loading = root.Add<LoadingScreen>();
    loading.loadingTime = shop.tuning.Float("loading_time", 0.1f, 60);
    loading.everyThing = shop.world;
    loading.mainGate = mainGate;

    const Box donut = At(0, -410, 170, 170);
    // Two donuts share one box. This faint one stays whole as the outline, and the one over it is
    // filled radially from 0, so at a `fillAmount` of 0.25 a quarter of the donut stands in full
    // colour.
    AddIcon(page, donut, "🍩").color = palette::kInk.WithAlpha(0.2f);
    loading.loadingDonut = AddIcon(page, donut, "🍩");
    loading.loadingDonut->fillMethod = FillMethod::Radial;
    loading.loadingDonut->fillAmount = 0;
    // The margin of 10 on each side leaves the bar 700 by 56 units within its 720 by 76 card.
    loading.loadingBar =
        AddProgressBar(AddCard(page, At(0, -570, 720, 76), palette::kWhite, 38), Stretch(10), palette::kPink);
    AddOutlinedLabel(page, At(0, -680, 700, 70), "Warming up the ovens...", 48);

    // Added after the progress widgets so that it covers them: 480 units high around -500, it
    // reaches from -260 to -740, past the donut, the bar and the caption.
    Object& failure = AddCard(page, At(0, -500, 960, 480));
    AddIcon(failure, Top(0, -80, 100, 100), "⚠");
    loading.failureText = AddParagraph(failure, Inset(40, 140, 40, 30), "", 42, palette::kInk);
    loading.failurePanel = failure;
    failure.SetActive(false);

    AudioSource& ambience = shop.AddAudioSource(shop.world, 0.5f);
    ambience.clip = &sounds::ShopAmbience();
    ambience.loop = ambience.playOnEnable = true;
    // With `playOnEnable` set and the source disabled, enabling it is all that is needed to start
    // the loop.
    ambience.SetEnabled(false);
    loading.playAreaAudioSource = ambience;
}

}  // namespace brumvale
