/*
 * Builds the delivery rider's template and marks the spot in the shop's world where he is to
 * stand. The work on the rider himself sits in a callback that receives his object: it adds the
 * controller, dresses him, then hangs an order bubble, a hand-over trigger and a panel on him. The
 * bubble and the trigger both start switched off, and the parts that change later are left in the
 * controller's fields.
 */
#include "content/shop/people/Rider.h"

#include "content/kit/UiKit.h"
#include "content/screens/RiderPanel.h"
#include "content/shop/Floorplan.h"
#include "content/shop/Props.h"
#include "content/shop/Shop.h"
#include "content/shop/people/Customers.h"
#include "game/core/GameManager.h"
#include "game/customers/delivery/DeliveryTrigger.h"

namespace brumvale {
namespace {

void AddOrderBubble(DeliveryGuyController& rider) {
    using namespace ui;
    rider.scoreCanvas = AddBillboard(rider.Owner(), models::kBubbleAnchor - kUp * 0.2f, "Bubble");
    rider.scoreCanvas->SetEnabled(false);
    Object& card = AddBubble(rider.scoreCanvas->Owner(), {300, 140});
    rider.radialFill = AddProgressRing(card, At(-82, 0, 112, 112));
    AddIcon(card, At(-82, 0, 62, 62), "🍩");
    rider.Donutrequired_text = AddLabel(card, At(56, 26, 156, 64), "", 56);
    rider.timerText = AddLabel(card, At(56, -32, 156, 52), "", 44, palette::kRed);
}

void AddHandOver(DeliveryGuyController& rider) {
    const Vec2 size{3.2f, 3.2f};
    rider.Trigger = AddVolume(rider.Owner(), "Hand-over", {}, size);
    rider.Trigger->SetActive(false);
    rider.Trigger->Add<DeliveryTrigger>().deliveryGuyController = rider;

    Object& mark = rider.Trigger->AddChild("Mark");
    MarkSpot(mark, size, "🍩");
    // The mark is captured by reference, so it must live for as long as this event can fire.
    // Hiding the order switches off the mark alone, not the trigger above it.
    rider.onOrderHidden.Subscribe([&mark] { mark.SetActive(false); });
}

}  // namespace

void BuildRider(const Shop& shop) {
    const TuningFile tuning = ReadTuning("guests").Table("rider");
    // He walks at the customers' speed, while his waiting time and price come from his own table.
    // The callback copies these three numbers, so it needs none of this function's locals.
    const float speed = shop.tuning.Float("customers.speed", 1, 20);
    const float waitSeconds = tuning.Float("wait_seconds", 1, 3000);
    const int donutPrice = tuning.Int("donut_price", 1, 10'000);

    shop.game.deliveryGuyDestination = shop.world.AddChild("Rider's spot", floorplan::kRiderSpot);
    shop.game.NpcPrefabDeliveryGuy.emplace_back("Rider", [=](Object& object) {
        auto& rider = object.Add<DeliveryGuyController>();
        rider.waitDuration = waitSeconds;
        rider.perDonutPrice = donutPrice;
        DressCustomer(rider, models::Role::Rider, 0, speed, {});
        AddOrderBubble(rider);
        AddHandOver(rider);
        AddRiderPanel(rider);
    });
}

}  // namespace brumvale
