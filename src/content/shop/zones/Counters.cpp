#include "content/shop/zones/Counters.h"

#include "content/kit/Show.h"
#include "content/kit/UiKit.h"
#include "content/models/Counters.h"
#include "content/models/People.h"
#include "content/shop/Floorplan.h"
#include "content/shop/Props.h"
#include "content/shop/Registry.h"
#include "content/shop/Shop.h"
#include "content/shop/people/Player.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/customers/PizzaCafeCounter.h"
#include "game/customers/PizzaQueueCounter.h"
#include "game/customers/QueueCounter.h"
#include "game/floor/kitchen/DonutStackCounter.h"
#include "game/floor/kitchen/PizzaStackCounter.h"

namespace brumvale {
namespace {

using namespace floorplan;

/// Where a sign that asks for stock floats, from the middle of the floor where it is brought: low, and so clear of the
/// order that rises over a player who stands before the counter.
const Vec3 kOverDropArea{0.4f, 0.9f, 0};

/// The place where a seller stands, with a volume and mark of `size` around `middle` from it, in its own frame.
Object& AddSellerSpot(Object& counter, const Vec3& at, float yaw, const Vec3& middle, Vec2 size) {
    Object& spot = AddVolume(counter, "Seller's spot", at, size, middle);
    spot.SetLocalRotation(Yaw(yaw));
    MarkSpot(middle == Vec3(0) ? spot : spot.AddChild("Mark", middle), size, "💰");
    return spot;
}

/// What the two dine-in counters have in common. `name` is that of its money pile.
template <class Counter, class Pan>
std::pair<Counter&, Pan&> AddDineInCounter(const Shop& shop, Object& object, std::string_view name, const Vec3& pile,
                                           int slots, std::string_view emoji) {
    AddCounterSolid(object);

    Object& dropArea = AddWorkSpot(object, "Drop area", kAtPan, kPanSpotSize, emoji);
    auto& pan = dropArea.Add<Pan>();
    pan.panTransform = object.AddChild("Pan", models::kCounterPan);

    auto& counter = AddTill(object, kAtTill).Add<Counter>();
    AddServeRing(counter);
    counter.BuyerLinePos = AddLine(object, slots);
    // Over the floor where the stock is brought, not over the pan: a player who stands before the counter with a donut
    // would take a sign on the counter for one that says he has put it there.
    counter.emptyPanSign = AddEmptySign(object, kAtPan + kOverDropArea, emoji);
    counter._moneyStockPile = AddMoneyPile(shop, object, name, pile - object.Position(), kUp * 1.5f);
    return {counter, pan};
}

}  // namespace

void AddCounterSolid(Object& counter) {
    AddSolid(counter, models::kCounterSize);
    // What the player carries is held out before him: were he to walk up to the counter, it would be drawn on its top
    // and read as put down there. A pizza reaches furthest, and a little air shows it held.
    constexpr float kItemReach = 0.5f;
    const float handsOver = models::kCarryAnchor.z + kItemReach - kPlayerRadius;
    const Vec3 kept = models::kCounterSize + Vec3{0, 0, 2 * handsOver};
    counter.Add<BoxCollider>(ColliderKind::PlayerBarrier, kept, kUp * (kept.y / 2));
}

Object& AddSellerSpot(Object& counter, const Vec3& at, float yaw) {
    return AddSellerSpot(counter, at, yaw, {}, kCounterSpotSize);
}

Object& AddTill(Object& counter, const Vec3& at) {
    // He stands at the edge of the floor that the counter keeps him off, and one who walks by along the front eases him
    // up to a passing clearance beyond the walker's line, back from the counter. The spot lies on the floor he can
    // stand on, from that edge, and reaches as far as he is eased, so that a passer-by never takes him off the till.
    const float edge = at.z - kPlayerRadius;
    const float depth = 2 * kPassingClearance;
    const Vec3 middle = kForward * (edge + depth / 2 - at.z);
    constexpr float kFacingCounter = 180;
    return AddSellerSpot(counter, at, kFacingCounter, Yaw(-kFacingCounter) * middle, {kCounterSpotSize.x, depth});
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

Object& AddEmptySign(Object& counter, const Vec3& place, std::string_view emoji) {
    using namespace ui;
    Object& sign = AddBillboard(counter, place, "Empty").Owner();
    Object& bubble = AddBubble(sign, {140, 84});
    AddIcon(bubble, At(-26, 0, 58, 58), emoji);
    AddIcon(bubble, At(32, 0, 52, 52), "👇");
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
