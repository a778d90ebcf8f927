/*
 * Builds the canvas that the offer panels share, and the booster's panel on it.
 * `BuildPowerupsCanvas` stores the canvas in `shop.hud`, and `AddOfferPanel` takes it from there,
 * so the canvas has to be built before an offer is added. A sheet starts inactive on a canvas that
 * starts hidden, so both must be switched on before it is seen.
 */
#include "content/screens/PowerupsCanvas.h"

#include "content/kit/UiKit.h"
#include "content/shop/Shop.h"
#include "engine/ui/PanelLine.h"
#include "game/core/GameManager.h"
#include "game/meta/BoosterController.h"
#include "game/meta/UIManager.h"

namespace brumvale {

using namespace ui;

namespace {

// The close button and "Great!" lead to the same method. The button that reopens the panel hangs
// from the booster controller's own object, so `boosterController` must be set before this runs.
void AddBoosterPanel(const Shop& shop) {
    const Offer offer{"Speed booster", Sprite::Emoji("⚡"), palette::kBlue,
                      "Your first sale switched it on. It never runs out!"};
    const Modal panel = AddOfferPanel(shop, offer, &UIManager::DisableBoosterPanel);
    StyledButton& okay = Named("Close booster", AddButton(panel.card, OfferButton(), "Great!"));
    okay.onClick.Subscribe(shop.hud, &UIManager::DisableBoosterPanel);

    shop.hud.BoosterPanel = panel.root;

    StyledButton& about = Named("About the booster", AddRoundButton(shop.game.boosterController->Owner(),
                                                                    TopLeft(0, 0, 84, 84), "❔", palette::kSlate));
    about.onClick.Subscribe(shop.hud, &UIManager::EnableBoosterPanel);
}

}  // namespace

// The sheet doesn't hide itself: its close button calls `close` on the HUD, so each offer can
// bring its own way of closing.
Modal AddOfferPanel(const Shop& shop, const Offer& offer, void (UIManager::*close)()) {
    const Modal panel = AddSheet(shop.hud.PowerupsCanvas.canvas->Owner(), offer.title, {1020, 500}, offer.color);
    panel.root.SetActive(false);
    panel.close.onClick.Subscribe(shop.hud, close);

    // On the 1020-unit card the frame spans 50 to 400 from the left edge and the text 430 to 970,
    // which leaves equal outer margins of 50.
    Object& frame = AddPlate(panel.card, Left(225, -28, 350, 350), offer.color.Lighter(0.7f), 48).Owner();
    AddRays(frame, Stretch(6), palette::kWhite);
    AddImage(frame, Sized(270, 270), offer.picture);
    AddParagraph(panel.card, Top(190, -200, 540, 200), offer.text, 46, palette::kInk);
    return panel;
}

void BuildPowerupsCanvas(const Shop& shop) {
    const Screen screen = AddScreen(shop.screens, "Power-ups", order::kPanels + 1);
    screen.SetShown(false);
    shop.hud.PowerupsCanvas = {screen.canvas, screen.raycaster};
    shop.panels.Join(screen.root);
    AddBoosterPanel(shop);
}

}  // namespace brumvale
