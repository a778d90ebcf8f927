/*
 * Builds the town map: two shop cards joined by a dotted trail, a medal badge, and a footer that
 * leads to the delivery event. ProgressionHandler sits on the panel's root and is handed the parts
 * that change with progress, such as the ground, the labels and the medal. Areas of the shop drive
 * the rest: one unlocks the pizza shop, one opens the way to the delivery event and one brings in
 * the HUD button. The reward track has to exist already, because the Join button calls it.
 */
#include "content/animations/Keys.h"
#include "content/kit/Show.h"
#include "content/models/People.h"
#include "content/models/Street.h"
#include "content/screens/meta/Common.h"
#include "content/screens/meta/MetaGame.h"
#include "engine/animation/Animator.h"
#include "game/meta/panels/ProgressionHandler.h"
#include "game/meta/prizes/DeliveryRewards.h"

namespace brumvale {
namespace {

using namespace ui;
using namespace palette;

// Positions measured from the middle of the map. The trail and the cards both use them, so moving
// a shop moves its end of the trail too.
const Vec2 kDonutShop{-190, -250};
const Vec2 kPizzaShop{190, 190};

void AddScenery(Object& map) {
    constexpr int kPaces = 12;
    // Both ends are included, which makes 13 dots for 12 paces.
    for (int i = 0; i <= kPaces; ++i) {
        const float t = static_cast<float>(i) / kPaces;
        // The sine is zero at both ends, so the trail starts and stops exactly at the shops and
        // bows out in between. Halfway, the straight line is at (0, -30) and the bow moves the dot
        // to (170, -140).
        const Vec2 at = Lerp(kDonutShop, kPizzaShop, t) + Vec2(170, -110) * std::sin(t * kPi);
        AddImage(map, At(at.x, at.y, 30, 30), Sprite::Circle());
    }
    AddImage(map, At(-230, 260, 260, 150), Sprite::Circle(), kSky);
    AddIcon(map, At(-240, 275, 76, 76), "🦆");
    const Vec2 trees[] = {{-330, 410}, {-90, 400}, {-340, 110}, {330, -130}, {350, -300}, {-60, 130}};
    int kind = 0;
    // The four tree models are used in turn, so the six trees are of kinds 0, 1, 2, 3, 0 and 1.
    for (const Vec2& at : trees)
        AddImage(map, At(at.x, at.y, 130, 150), Sprite::Model(Shared(models::Tree, kind++ % 4)));
}

Object& AddShopCard(Object& map, Vec2 at, std::string_view emoji, std::string_view name, Color color) {
    Object& card = AddCard(map, At(at.x, at.y, 310, 280));
    Object& awning = AddPlate(card, Top(0, -26, 340, 76), color, 28).Owner();
    for (const float x : {-104.0f, 0.0f, 104.0f}) AddPlate(awning, At(x, 0, 48, 76), kCream, 4);
    AddIcon(card, At(0, 0, 130, 130), emoji);
    AddLabel(card, Bottom(0, 40, 280, 54), name, 44);
    return card;
}

Object& AddYouAreHere(Object& card) {
    Object& label = AddCard(card, Top(0, 84, 290, 72), kRed, Sprite::kFullyRound);
    // Turned upside down to make the tail of the label, pointing at the shop below.
    AddImage(label, Bottom(0, -18, 44, 26), Sprite::Triangle(), LipColor(kRed))
        .Owner()
        .SetLocalRotation(Euler(0, 0, 180));
    AddLabel(label, Stretch(10), "You are here", 40, kWhite);
    label.Add<Animator>(Clip::Looping(1).Move("", animations::Swing(1, {}, {0, 16, 0})));
    return label;
}

void AddPizzaShop(ProgressionHandler& handler, Object& map) {
    Object& card = AddShopCard(map, kPizzaShop, "🍕", "Pizza shop", kForest);
    // The last entry belongs to the pizza shop and the first to the donut shop, so the handler's
    // list must already have its entries before this runs.
    handler.youAreHereLable.back() = AddYouAreHere(card);

    Object& closed = AddCard(card, At(0, 100, 330, 80), kInk, 20);
    closed.SetLocalRotation(Euler(0, 0, 10));
    AddLabel(closed, Stretch(10), "🔒 Closed", 48, kWhite);
    handler.pizzaClosedLable = closed;

    // An element without size that serves as the origin for the guests, who stand at -85, 0 and 85
    // and can be shown or hidden together.
    handler.pizzaCustomers = AddElement(card, Bottom(0, -80, 0, 0));
    for (const int guest : {0, 1, 2}) {
        AddImage(*handler.pizzaCustomers, At(85.0f * static_cast<float>(guest - 1), 0, 120, 140),
                 Sprite::Model(Shared(models::Portrait, models::Role::Customer, guest), 0));
    }
}

/// What is next, and the way into the delivery event once that has run out.
void AddFooter(const Shop& shop, ProgressionHandler& handler, Object& card, DeliveryRewards& track) {
    Object& strip = AddPlate(card, Bottom(0, 130, 840, 170)).Owner();
    AddIcon(strip, Left(96, 0, 120, 120), "🛵");
    AddLabel(strip, Left(360, 26, 360, 60), "Delivery Run", 50, kInk, TextAlign::Left);
    AddLabel(strip, Left(360, -30, 360, 50), "Five days, ten prizes", 36, kSlate, TextAlign::Left);

    StyledButton& join = Named("Join", AddButton(strip, Right(-150, 0, 250, 116), "Join"));
    // The handlers are subscribed in the order the player should see: the map closes, the event is
    // launched, then its panel opens.
    join.onClick.Subscribe(handler, &ProgressionHandler::CloseProgressionPanel);
    join.onClick.Subscribe(track, &DeliveryRewards::LaunchEvent);
    join.onClick.Subscribe(track, &DeliveryRewards::OpenDeliveryPanel);
    shop[AreaId::DriveThru].Reveals(join.Owner());
    // The padlock text occupies the place of the Join button. The same area reveals one and
    // removes the other, so the two do not overlap.
    shop[AreaId::DriveThru].Removes(AddLabel(strip, Right(-150, 0, 250, 60), "🔒 Drive-thru", 36, kSlate).Owner());
}

}  // namespace

void BuildMapScreen(const Shop& shop, const Hud& hud, DeliveryRewards& track) {
    const Panel panel = AddPanel(shop, "Brumvale", {920, 1400}, kTeal);
    auto& handler = panel.screen.root.Add<ProgressionHandler>();
    // The handler sits on the very object it opens and closes as its panel.
    handler.progressionPanel = panel.screen.root;

    const Sprite ground = Sprite::RoundedBox(44);
    // Both grounds are shaded from one rounded shape, so swapping them changes the colours but not
    // the outline.
    handler.backGroundSprite = {ground.Shaded(kMint, kLime), ground.Shaded(kYellow, kLime)};
    handler.backGroundImage = AddImage(panel.modal.card, Top(0, -630, 840, 1040), ground);
    Object& map = handler.backGroundImage->Owner();
    AddScenery(map);
    handler.youAreHereLable.front() = AddYouAreHere(AddShopCard(map, kDonutShop, "🍩", "Donut shop", kPink));
    AddPizzaShop(handler, map);

    handler.progressSprite = {Sprite::Emoji("🥈"), Sprite::Emoji("🥇")};
    Object& badge = AddCard(map, BottomRight(-200, 76, 340, 84), kWhite, Sprite::kFullyRound);
    AddLabel(badge, Inset(90, 0, 20, 0), "Town medal", 40);
    // Starts without a picture; the handler has the two medals in progressSprite to choose from.
    handler.progressImage = AddImage(badge, Left(44, 10, 110, 110), {});
    AddFooter(shop, handler, panel.modal.card, track);

    // Raised on restoring as well as on building, so the pizza shop is also unlocked in a game
    // that is loaded with the wing in place.
    WhenStanding(shop[AreaId::PizzaWing]).Subscribe(&ProgressionHandler::UnlockPizzaShop);
    panel.modal.close.onClick.Subscribe(handler, &ProgressionHandler::CloseProgressionPanel);
    AddHudButton(shop[AreaId::MachineB], hud.right, "Map", "🗺")
        .onClick.Subscribe(handler, &ProgressionHandler::ShowProgressionPanel);
}

}  // namespace brumvale
