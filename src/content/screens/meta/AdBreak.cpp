/*
 * Builds the ad break: a screen holding one offer popup per variant, the notice that announces a
 * break, and the countdown for gameplay ads. BuildAdBreak creates the AdBreakManager first, and
 * the helpers then hang their widgets on it or store them in its fields. A popup's buttons go back
 * to the manager, while the reward arrives separately through the callback registered with
 * AdsHandler, which also sets off the coin shower.
 */
#include <fmt/core.h>

#include "content/screens/meta/Common.h"
#include "content/screens/meta/MetaGame.h"
#include "engine/ui/CoversBillboards.h"
#include "engine/ui/PanelLine.h"
#include "engine/ui/TextBacking.h"
#include "game/core/GameManager.h"
#include "game/meta/AdBreakManager.h"
#include "game/meta/GamePlayAdManager.h"
#include "game/meta/effects/ShowCoinsParticles.h"
#include "game/services/AdsHandler.h"

namespace brumvale {
namespace {

using namespace ui;

struct Variant {
    std::string_view title;
    std::string_view emoji;
    std::string_view line;
    Color color;
};

constexpr Variant kVariants[] = {
    {"Coffee Break", "☕", "Put your feet up\nand earn a bonus!", palette::kTeal},
    {"Snack Time", "🍩", "A treat for the\nhardest worker in town!", palette::kPink},
    {"Tip Jar", "💰", "A happy guest left\nsomething for you!", palette::kPurple},
};

/// Small enough to wait unseen behind the level's panel, which opens with the first break.
Object& AddPopup(AdBreakManager& adBreak, const Variant& variant) {
    // The popup is parented to the manager's own object, so it is shown only while the ad break
    // screen is.
    const Modal modal = AddModal(adBreak.Owner(), variant.title, {780, 940}, variant.color);
    AddShowpiece(modal.card, Top(0, -290, 250, 250), variant.emoji);
    AddParagraph(modal.card, At(0, -60, 640, 120), variant.line, 46);
    AddLabel(modal.card, At(0, -185, 600, 100), fmt::format("💵 +{}", adBreak.rewardAmount), 84, palette::kForest);

    StyledButton& get = Named("Get now", AddAdButton(modal.card, Bottom(0, 120, 480, 140), "Get Now"));
    Pulsing(get.Owner());
    get.onClick.Subscribe(adBreak, &AdBreakManager::ShowAd);
    modal.close.onClick.Subscribe(adBreak, &AdBreakManager::HidePopup);
    // Every popup starts inactive, so building one per variant puts none of them on show.
    modal.root.SetActive(false);
    return modal.root;
}

void AddNotices(AdBreakManager& adBreak, const Hud& hud) {
    // The notice is up a moment before its countdown begins; its pill comes with the first words.
    Object& notice = AddElement(hud.root, Top(0, -400, 440, 96), "Ad break notice");
    notice.SetActive(false);
    Object& pill = AddCard(notice, Stretch(), palette::kNavy, Sprite::kFullyRound);
    pill.Add<PopIn>();
    pill.Add<CoversBillboards>();
    pill.SetActive(false);
    AddIcon(pill, Left(56, 4, 68, 68), "☕");
    adBreak.adLoadingInObject = notice;
    // The label is a child of the pill and stays hidden for as long as the pill is inactive,
    // whatever text it is given.
    adBreak.adLoadingInText = AddLabel(pill, Inset(100, 8, 24, 8), "", 48, palette::kWhite);
    notice.Add<TextBacking>(*adBreak.adLoadingInText, pill);

    // The gameplay ad's countdown sits at the foot of the screen, on a card that reads over the world and that the
    // world's labels keep out from under.
    Object& holder = AddElement(hud.root, Bottom(0, 44, 480, 80), "Gameplay ad");
    Object& backing = AddCard(holder, Stretch(), palette::kNavy, Sprite::kFullyRound);
    backing.SetActive(false);
    backing.Add<CoversBillboards>();
    // Unlike the notice's label, this one sits beside its backing rather than inside it.
    // GamePlayAdManager lives on the label's object, so switching the backing off leaves both
    // active.
    Text& line = AddLabel(holder, Inset(24, 8, 24, 8), "", 40, palette::kWhite);
    line.Owner().Add<GamePlayAdManager>().text = line;
    holder.Add<TextBacking>(line, backing);
}

}  // namespace

void BuildAdBreak(const Shop& shop, const Hud& hud, const TuningFile& tuning, ShowCoinsParticles& coins) {
    const Screen screen = AddScreen(shop.screens, "Ad break", order::kAdBreak);
    screen.SetShown(false);
    auto& adBreak = screen.root.Add<AdBreakManager>();
    adBreak.panel = {screen.canvas, screen.raycaster};
    shop.panels.Join(screen.root);
    // Must be set before the popups are built, because AddPopup prints the amount into its label
    // once.
    adBreak.rewardAmount = tuning.Int("ad_break.money", 1);
    for (const Variant& variant : kVariants) adBreak.popups.emplace_back(AddPopup(adBreak, variant));
    AddNotices(adBreak, hud);

    shop.game.adBreakManager = adBreak;
    // The callback runs after this function has returned, so it keeps handles to the two
    // components and not the local references.
    AdsHandler::SetReward(RewardCode::AdBreak, [adBreak = Handle(adBreak), coins = Handle(coins)] {
        adBreak->GiveReward();
        coins->ShowParticles();
    });
}

}  // namespace brumvale
