#include "content/shop/zones/Vault.h"

#include "content/kit/Show.h"
#include "content/kit/UiKit.h"
#include "content/models/Office.h"
#include "content/screens/PowerupsCanvas.h"
#include "content/shop/Floorplan.h"
#include "content/shop/Props.h"
#include "content/shop/Shop.h"
#include "engine/physics/Collider.h"
#include "game/core/ActivityEvents.h"
#include "game/core/GameManager.h"
#include "game/expansion/VaultManager.h"
#include "game/meta/UIManager.h"
#include "game/meta/effects/PopObjects.h"
#include "game/services/AdsHandler.h"

namespace brumvale {
namespace {

using namespace ui;

const Vec2 kSpotSize{2, 1.6f};
const Vec3 kSpotOffset{0, 0, -0.8f};
const Vec3 kSafeBehindSpot{0, 0, 1.6f};

/// Returns the text of the amount.
Text& AddSafe(Object& parts) {
    MarkSpot(parts, kSpotSize, "💵");
    Object& safe = Show(parts, Shared(models::Vault), kSafeBehindSpot);
    // It grows with the safe as it springs up, so that a player who stands there is eased out of it as it grows.
    AddSolid(safe, {1.6f, 1.7f, 1.4f});
    parts.Add<PopObjects>().objectsToPopUp.emplace_back(safe);

    Object& bubble = AddBubble(AddBillboard(safe, kUp * 2.4f).Owner(), {220, 100});
    return AddLabel(bubble, Stretch(14), "", 58, palette::kForest);
}

Text& AddOffer(const Shop& shop, VaultManager& vault) {
    const Offer offer{"Vault", Sprite::Model(Shared(models::Vault), 25), palette::kGreen, ""};
    const Modal panel = AddOfferPanel(shop, offer, &UIManager::DisableVaultPanel);
    shop.hud.VaultPanel = panel.root;

    StyledButton& claim = Named("Claim vault", AddAdButton(panel.card, OfferButton(), "Claim"));
    claim.onClick.Subscribe(vault, &VaultManager::WatchAd);
    AddLabel(panel.card, Top(190, -135, 480, 70), "Half your next build!", 46);
    return AddLabel(panel.card, Top(190, -235, 480, 120), "", 104, palette::kForest);
}

}  // namespace

void BuildVault(const Shop& shop) {
    Object& spot = AddVolume(shop.world, "Vault", floorplan::kVault + kSpotOffset, kSpotSize);
    auto& vault = spot.Add<VaultManager>();
    vault.collider = spot.Get<Collider>();

    Object& parts = spot.AddChild("Parts");
    vault.objectsToHide.emplace_back(parts);
    vault.amountText = AddSafe(parts);
    vault.amountText1 = AddOffer(shop, vault);
    vault.Hide();
    // It stands inside the shop, so it has nothing to offer while the gate is shut.
    vault.show = false;
    shop[AreaId::MainGate].surface.Add<ActivityEvents>().onShown.Subscribe(vault, &VaultManager::Show);

    shop.game.vaultManager = vault;
    AdsHandler::SetReward(RewardCode::Vault, [] { GameManager::instance->vaultManager->GiveReward(); });
}

}  // namespace brumvale
