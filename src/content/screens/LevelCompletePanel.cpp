/*
 * Builds the level-complete screen once, hidden, and wires its widgets to a `LevelComplete`
 * component on the screen's root. The component is given handles to the texts and objects it works
 * with, and each button calls back into one of its methods. The ad's reward comes by a separate
 * path, through the callback registered with `AdsHandler`.
 */
#include "content/screens/LevelCompletePanel.h"

#include <fmt/format.h>

#include "content/kit/UiKit.h"
#include "content/shop/Shop.h"
#include "engine/ui/PanelLine.h"
#include "game/core/ActivityEvents.h"
#include "game/meta/LevelComplete.h"
#include "game/meta/UIManager.h"
#include "game/services/AdsHandler.h"

namespace brumvale {
namespace {

using namespace ui;

// Hands back two things: the tile, so that the caller can show or hide the whole reward, and
// through `amount` its label, which starts empty.
Object& AddReward(Object& row, std::string_view emoji, Handle<Text>& amount) {
    Object& tile = AddPlate(row, Sized(290, 250)).Owner();
    AddIcon(tile, At(0, 42, 130, 130), emoji);
    amount = AddLabel(tile, At(0, -72, 250, 80), "", 68);
    return tile;
}

}  // namespace

void BuildLevelCompletePanel(const Shop& shop) {
    const Screen screen = AddScreen(shop.screens, "Level complete", order::kLevelComplete);
    const Modal modal = AddModal(screen.root, "Level Complete!", {880, 1220}, palette::kOrange);
    // No handler is attached to this button here, so it is taken off the card.
    modal.close.Owner().SetActive(false);
    auto& panel = screen.root.Add<LevelComplete>();
    panel.panel = {screen.canvas, screen.raycaster};
    // `Join` is called without the `false` with which `AddPanel` exempts its panels, so this one
    // can be held back while another is open.
    screen.SetShown(false);
    shop.panels.Join(screen.root);
    shop.hud.levelComplete = panel;

    AddRays(modal.card, Top(0, -280, 470, 470));
    Object& star = AddIcon(modal.card, Top(0, -270, 280, 280), "⭐").Owner();
    panel.levelNoText = AddOutlinedLabel(star, At(0, -12, 150, 140), "", 116);

    Object& column = AddColumn(modal.card, At(0, -60, 800, 0), 18);
    Object& rewards = AddRow(column, Sized(0, 250), 30);
    panel.dollarRewardObject = AddReward(rewards, "💵", panel.dollarRewardAmount);
    panel.diamondRewardObject = AddReward(rewards, "💎", panel.diamondRewardAmount);
    panel.zoneUnlockedText = AddLabel(column, Sized(760, 70), "", 54, palette::kForest);
    panel.zoneUnlockedObject = panel.zoneUnlockedText->Owner();
    panel.disturbingCustomerObject =
        AddLabel(column, Sized(780, 70), "Watch for 📱 and 😴 customers!", 48, palette::kBerry).Owner();

    // Each callback copies this handle, so none of them depends on a local of this function, which
    // has long returned when a button is pressed.
    const Handle<LevelComplete> link = panel;
    StyledButton& ad = Named("Double by ad", AddAdButton(modal.card, Bottom(-195, 250, 360, 136), "x2"));
    ad.onClick.Subscribe([link] { link->WatchAd(); });
    // The press and the reward are separate steps: the button calls `WatchAd`, and the reward
    // registered under this code calls back into the same component.
    AdsHandler::SetReward(RewardCode::LevelComplete, [link] { link->GiveRewradFromAd(); });

    // The price is formatted into the caption once, here. With a price of 5 it reads "x2  💎 5",
    // and a later change of the field would not alter it.
    StyledButton& diamonds =
        Named("Double for diamonds",
              AddButton(modal.card, Bottom(195, 250, 360, 136),
                        fmt::format("x2  💎 {}", panel.diamondsRequiredForDoubleReward), palette::kPurple));
    diamonds.onClick.Subscribe([link] { link->UseDiamonds(); });
    panel.notEnoughDiamondsObject =
        AddLabel(modal.card, Bottom(195, 345, 400, 46), "Not enough diamonds", 36, palette::kRed).Owner();

    // The button comes a moment after the panel, into a slot that waits for it and goes as it comes.
    const Box slot = Bottom(0, 95, 420, 116);
    // The plate is added before the button and shares its box, so the button lies over it.
    Object& well = AddPlate(modal.card, slot, kWell, 40).Owner();
    AddLabel(well, Stretch(), "Well done!", 48, palette::kSteel);
    StyledButton& claim = Named("Claim", AddButton(modal.card, slot, "Claim"));
    claim.Owner().Add<PopIn>();
    // These events tie the plate to the button's own activity, so code that toggles `claimButton`
    // need not know of the plate. Both hang from the same card, which is why the callbacks can
    // hold `well` by reference.
    auto& claimShown = claim.Owner().Add<ActivityEvents>();
    claimShown.onShown.Subscribe([&well] { well.SetActive(false); });
    claimShown.onHidden.Subscribe([&well] { well.SetActive(true); });
    claim.onClick.Subscribe([link] { link->ClaimReward(); });
    panel.claimButton = claim.Owner();
}

}  // namespace brumvale
