/*
 * Builds the share panel and routes its presses to one ShareHandler added to the panel's root. The
 * HUD button calls ShowSharePanel, the close button CloseSharePanel and the Share button
 * ShareGame, so no logic of its own lives here. The handler gets that same root as its sharePanel
 * before any button is bound to it.
 */
#include "content/screens/meta/Common.h"
#include "content/screens/meta/MetaGame.h"
#include "game/meta/panels/ShareHandler.h"

namespace brumvale {

void BuildSharePanel(const Shop& shop, const Hud& hud) {
    using namespace ui;
    const Panel panel = AddPanel(shop, "Share", {800, 920}, palette::kPink);
    Object& card = panel.modal.card;
    auto& handler = panel.screen.root.Add<ShareHandler>();
    handler.sharePanel = panel.screen.root;

    AddShowpiece(card, Top(0, -300, 250, 250), "🍩");
    Pulsing(AddIcon(card, Top(-250, -340, 150, 150), "😋").Owner());
    Pulsing(AddIcon(card, Top(250, -340, 150, 150), "🥰").Owner());
    AddParagraph(card, At(0, -130, 660, 140), "Donuts taste better together.\nInvite a friend to Brumvale!", 48);

    Named("Share game", AddButton(card, Bottom(0, 120, 480, 140), "💌 Share"))
        .onClick.Subscribe(handler, &ShareHandler::ShareGame);
    panel.modal.close.onClick.Subscribe(handler, &ShareHandler::CloseSharePanel);
    AddHudButton(shop[AreaId::SkinRoom], hud.right, "Share", "💌")
        .onClick.Subscribe(handler, &ShareHandler::ShowSharePanel);
}

}  // namespace brumvale
