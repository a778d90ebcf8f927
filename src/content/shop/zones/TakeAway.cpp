/*
 * Puts the take-away counter together on its area's surface: model and collider, till, waiting
 * line, money pile, shelf, signs for empty pans, and the prefabs for parcels and customers.
 * Nothing is served here; the work is to create the objects and hand references to
 * `PickUpQueueCounter`, which holds the line, the limits and the prefabs. The queue counter and
 * the shelf's `PickUpStackCounter` point at each other, and the shelf is also published on
 * `shop.game`. Positions from the floorplan are in shop coordinates, so the counter's own position
 * is subtracted before they are used on its children.
 */
#include "content/shop/zones/TakeAway.h"

#include "content/animations/Works.h"
#include "content/kit/Show.h"
#include "content/kit/UiKit.h"
#include "content/models/Counters.h"
#include "content/models/People.h"
#include "content/shop/Floorplan.h"
#include "content/shop/Props.h"
#include "content/shop/Registry.h"
#include "content/shop/Shop.h"
#include "content/shop/people/Customers.h"
#include "content/shop/zones/Counters.h"
#include "engine/animation/Animator.h"
#include "game/core/GameManager.h"
#include "game/customers/takeaway/PickUpParcel.h"
#include "game/customers/takeaway/PickUpQueueCounter.h"
#include "game/floor/kitchen/PickUpStackCounter.h"

namespace brumvale {
namespace {

using namespace floorplan;

/// Where the sign of an empty pan floats, from the pan.
const Vec3 kOverPan{0.5f, 1.1f, 0};

// The flag is captured by value, because the builder is kept in the prefab and outlives this call.
Prefab Parcel(bool forPizza) {
    return {"Parcel", [forPizza](Object& object) {
                auto& parcel = object.Add<PickUpParcel>();
                parcel.isPizzaParcel = forPizza;
                parcel.animator = forPizza ? animations::AddPizzaParcel(object) : animations::AddDonutParcel(object);
                // The animation decides the moment of delivery: its `DeliverParcel` event calls
                // the component, so both clips have to raise an event of exactly that name.
                parcel.animator->On("DeliverParcel", [&parcel] { parcel.DeliverParcel(); });
                parcel.itemPos = object.AddChild("Contents", {0, 0.03f, 0});
                parcel.itemScale = Vec3(0.95f);
                parcel.parcelInHandScale = Vec3(0.85f);
            }};
}

// Fills one canvas with two cards, one for orders of donuts alone and a wider one for donuts with
// pizza. That is why there are two donut counts, one on each card.
void AddOrderBubble(PickUpCustomerController& customer) {
    using namespace ui;
    customer.scoreCanvas = AddBillboard(customer.Owner(), models::kBubbleAnchor - kUp * 0.3f, "Bubble");
    const auto addCount = [](Object& card, float x, std::string_view emoji) -> Text& {
        AddIcon(card, At(x - 32, 0, 68, 68), emoji);
        return AddLabel(card, At(x + 36, 0, 56, 80), "", 64);
    };
    customer.donutCard = AddBubble(customer.scoreCanvas->Owner());
    customer.donutRequired_text = addCount(*customer.donutCard, 0, "🍩");
    customer.donutAndPizzaCard = AddBubble(customer.scoreCanvas->Owner(), {290, 100});
    // An icon sits 32 left of the given x and its number 36 right. On the 290 wide card, -64 puts
    // the pizza at -96 and its number at -28, and 70 puts the donut at 38 and its number at 106,
    // so the pairs keep apart.
    customer.pizzaRequired_text = addCount(*customer.donutAndPizzaCard, -64, "🍕");
    customer.donutRequired_text2 = addCount(*customer.donutAndPizzaCard, 70, "🍩");
    customer.HideCanvas();
}

Prefab Customer(int look, float speed) {
    return {"Take-away customer", [=](Object& object) {
                auto& customer = object.Add<PickUpCustomerController>();
                DressCustomer(customer, models::Role::Customer, look, speed, {.phoneAndScowl = true});
                customer.HandPos = customer.pizzaHandPos = object.AddChild("Hands", models::kCarryAnchor);
                // A child of the hands, 0.18 up, so donuts ride on top of the pizza box and follow
                // wherever the hands go.
                customer.donutHandPos = customer.HandPos->AddChild("On the pizza box", {0, 0.18f, 0});
                AddOrderBubble(customer);
            }};
}

// The pans hang on the counter and not on the work spot, since their offsets are measured from the
// counter's model.
PickUpStackCounter& AddShelf(Object& counter) {
    Object& spot = AddWorkSpot(counter, "Shelf", kShelfSpot - kTakeAwayCounter, kShelfSize, "🥡");
    auto& shelf = spot.Add<PickUpStackCounter>();
    shelf.donutPlace = counter.AddChild("Donuts", models::kTakeAwayDonutPan);
    shelf.pizzaPlace = counter.AddChild("Pizzas", models::kTakeAwayPizzaPan);
    return shelf;
}

}  // namespace

void BuildTakeAway(const Shop& shop) {
    const TuningFile tuning = ReadTuning("guests").Table("take_away");
    Object& object = shop[AreaId::TakeAway].surface;
    Show(object, Shared(models::TakeAwayCounter));
    AddCounterSolid(object);

    auto& counter = AddTill(object, kAtTill + kRight * 0.4f).Add<PickUpQueueCounter>();
    AddServeRing(counter);
    counter.BuyerLinePos = AddLine(object, tuning.Int("line", 1, 6));
    counter._moneyStockPile =
        AddMoneyPile(shop, object, registry::piles::kTakeAway, kTakeAwayPile - kTakeAwayCounter, kUp * 1.5f);

    counter.pickUpStackCounter = shop.game.pickUpStackCounter = AddShelf(object);
    // The link back to the till; it needs the shelf assigned on the line before.
    counter.pickUpStackCounter->pickUpQueueCounter = counter;
    counter.maxDonutLimit = tuning.Int("donut_limit", 1, Surplus::kMostShown);
    counter.maxPizzaLimit = tuning.Int("pizza_limit", 1, Surplus::kMostShown);
    counter.donutStick = AddEmptySign(object, models::kTakeAwayDonutPan + kOverPan, "🍩");
    counter.pizzaStick = AddEmptySign(object, models::kTakeAwayPizzaPan + kOverPan, "🍕");

    counter.parcelPrefab = Parcel(false);
    counter.parcelPizzaPrefab = Parcel(true);
    // Donut parcels and pizza boxes share this one packing point.
    counter.parcelInitPoint = counter.pizzaPackingPoint = object.AddChild("Packing", models::kTakeAwayParcel);

    counter.initPoint = shop.game.InstantiatePos;
    const float speed = shop.tuning.Float("customers.speed", 1, 20);
    // One prefab for each look, all with the same walking speed, which is read once before the
    // loop.
    for (int look = 0; look < models::kCustomerLooks; ++look)
        counter.pickUpCustomerControllerPrefabs.push_back(Customer(look, speed));
}

}  // namespace brumvale
