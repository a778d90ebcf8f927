#include "content/shop/zones/Counters.h"

#include "content/kit/Show.h"
#include "content/kit/UiKit.h"
#include "content/models/Counters.h"
#include "content/shop/Floorplan.h"
#include "content/shop/Props.h"
#include "content/shop/Registry.h"
#include "content/shop/Shop.h"
#include "engine/audio/AudioSource.h"
#include "game/core/GameManager.h"
#include "game/customers/PizzaCafeCounter.h"
#include "game/customers/PizzaQueueCounter.h"
#include "game/customers/QueueCounter.h"
#include "game/floor/kitchen/DonutStackCounter.h"
#include "game/floor/kitchen/PizzaStackCounter.h"

namespace brumvale {
namespace {

using namespace floorplan;

/// What the two dine-in counters have in common. `name` is that of its money pile.
template <class Counter, class Pan>
std::pair<Counter&, Pan&> AddDineInCounter(const Shop& shop, Object& object, std::string_view name, const Vec3& pile,
                                           int slots, std::string_view emoji) {
    AddSolid(object, models::kCounterSize);

    Object& dropArea = AddWorkSpot(object, "Drop area", kAtPan, kPanSpotSize, emoji);
    auto& pan = dropArea.Add<Pan>();
    pan.panTransform = object.AddChild("Pan", models::kCounterPan);

    auto& counter = AddSellerSpot(object, kAtTill, 180).Add<Counter>();
    AddServeRing(counter);
    counter.BuyerLinePos = AddLine(object, slots);
    counter.emptyPanSign = AddEmptySign(object, models::kCounterPan, emoji);
    counter._moneyStockPile = AddMoneyPile(shop, object, name, pile - object.Position(), kUp * 1.5f);
    return {counter, pan};
}

}  // namespace

Object& AddSellerSpot(Object& counter, const Vec3& at, float yaw) {
    Object& spot = AddVolume(counter, "Seller's spot", at, kCounterSpotSize);
    spot.SetLocalRotation(Yaw(yaw));
    MarkSpot(spot, kCounterSpotSize, "💰");
    return spot;
}

void AddServeRing(SellingPoint& seller) {
    Object& floor = ui::AddFloorCanvas(seller.Owner(), {0, 0.08f, 0}).Owner();
    seller.radialFill = ui::AddProgressRing(floor, ui::Sized(150, 150), palette::kGreen, Color{}.WithAlpha(0));
}

Handles<Object> AddLine(Object& counter, int slots) {
    Handles<Object> line;
    for (int slot = 0; slot < slots; ++slot) {
        line.emplace_back(
            counter.AddChild("Slot " + std::to_string(slot), kFirstInLine + kNextInLine * static_cast<float>(slot)));
    }
    return line;
}

Object& AddEmptySign(Object& counter, const Vec3& pan, std::string_view emoji) {
    using namespace ui;
    Object& sign = AddBillboard(counter, pan + Vec3{0.5f, 1.1f, 0}, "Empty").Owner();
    Object& bubble = AddBubble(sign, {112, 84});
    AddIcon(bubble, At(-12, 0, 58, 58), emoji).color.a = 0.55f;
    AddLabel(bubble, At(32, 0, 30, 70), "<b>!</b>", 62, palette::kRed);
    return sign;
}

DonutCounter BuildDonutCounter(const Shop& shop) {
    Object& object = shop[AreaId::DonutCounter].surface;
    const auto [counter, pan] = AddDineInCounter<QueueCounter, DonutStackCounter>(
        shop, object, registry::piles::kDonutCounter, kDonutPile, shop.tuning.Int("customers.donut_line", 1, 10), "🍩");
    counter.donutStackCounter = pan;
    counter.audioSource = shop.AddAudioSource(counter.Owner(), 0.7f, 26);
    counter.cafeCounter = shop.game.cafeCounter = shop.game.Owner().Add<CafeCounter>();
    shop.game.queueCounter = counter;
    return {object, Show(object, Shared(models::DonutCounter, -1))};
}

void BuildPizzaCounter(const Shop& shop) {
    Object& object = shop[AreaId::PizzaCounter].surface;
    Show(object, Shared(models::PizzaCounter));
    const auto [counter, pan] = AddDineInCounter<PizzaQueueCounter, PizzaStackCounter>(
        shop, object, registry::piles::kPizzaCounter, kPizzaPile, shop.tuning.Int("customers.pizza_line", 1, 10), "🍕");
    counter.pizzaStackCounter = pan;
    counter.cafeCounter = shop.game.pizzaCafeCounter = shop.game.Owner().Add<PizzaCafeCounter>();
    shop.game.pizzaCafeCounter->pizzaQueueCounter = counter;
}

}  // namespace brumvale
