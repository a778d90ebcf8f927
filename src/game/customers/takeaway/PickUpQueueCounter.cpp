/*
 * Serves the head of the take-away line one item at a time. Update starts ServeStep, which tosses
 * an item into the open parcel; SnapToParcel books it on landing and either frees the counter for
 * the next item or shuts the parcel. The parcel then reports back through OnParcelDelivered, which
 * goes on to the donuts or to payment. The flag `once` is held through all these waits and
 * flights, so that two steps never overlap.
 */
#include "game/customers/takeaway/PickUpQueueCounter.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "game/core/GameManager.h"
#include "game/customers/PizzaCafeCounter.h"
#include "game/customers/takeaway/PickUpParcel.h"
#include "game/floor/ItemFlight.h"
#include "game/floor/kitchen/PickUpStackCounter.h"

namespace brumvale {
namespace {

constexpr Seconds kBeforeFirstCustomer{15};
constexpr Seconds kSpawnInterval{1};
constexpr Seconds kServe{0.25f};
constexpr Seconds kAfterPayment{1};
constexpr int kFewestDonuts = 2;
constexpr int kMostDonuts = 4;
constexpr int kFewestPizzas = 1;
constexpr int kMostPizzas = 2;

bool PizzasAreSold() {
    return GameManager::instance->pizzaCafeCounter->isServing;
}

}  // namespace

// An order of 1 pizza and 3 donuts yields kPizzas until no pizza is missing, then kDonuts. An
// empty line also yields kDonuts, without touching Head().
const Product& PickUpQueueCounter::Wanted() const {
    return !QueueLine.empty() && Head().OrderOf(kPizzas).Missing() > 0 ? kPizzas : kDonuts;
}

bool PickUpQueueCounter::HasStock() const {
    return !pickUpStackCounter->donutAvailableList.empty();
}

// The shelf and the count are references, so what a caller changes through the result changes the
// counter's own fields.
PickUpQueueCounter::Packing PickUpQueueCounter::PackingOf(const Product& product) {
    if (&product == &kDonuts)
        return {pickUpStackCounter->donutAvailableList, AvailableDonutOnPan, parcelPrefab, *parcelInitPoint};
    return {pickUpStackCounter->pizzaAvailableList, AvailablePizzaOnPan, parcelPizzaPrefab, *pizzaPackingPoint};
}

void PickUpQueueCounter::Start() {
    LineCounter::Start();
    StartRoutine(InstantiateNPCs());
}

void PickUpQueueCounter::Update() {
    if (!IsStaffed()) {
        EmptyRing();
    } else if (!once && !QueueLine.empty() && !PackingOf(Wanted()).shelf.empty()) {
        // Set before the routine starts, or the next frame's Update would start a second step for
        // the same customer.
        once = true;
        StartRoutine(ServeStep(&Wanted()));
    }
    PullPlayer();
    // The sign follows the count, which drops when an item lands in the parcel, not when it leaves
    // the shelf.
    donutStick->SetActive(AvailableDonutOnPan <= 0);
    pizzaStick->SetActive(PizzasAreSold() && AvailablePizzaOnPan <= 0);
}

Routine PickUpQueueCounter::InstantiateNPCs() {
    // The head start is skipped if spawning has already been switched on.
    if (!GameManager::instance->startSpwaning) co_await kBeforeFirstCustomer;
    StartRoutine(FillLine(Count(BuyerLinePos), kSpawnInterval, false,
                          [this](int) -> PickUpCustomerController& { return CreateCustomer(); }));
}

PickUpCustomerController& PickUpQueueCounter::CreateCustomer() {
    const Prefab& look = looks.Next(pickUpCustomerControllerPrefabs);
    auto& customer = *look.Instantiate(initPoint->Position()).Get<PickUpCustomerController>();
    customer.PlaceOrder(kDonuts, Random::Range(kFewestDonuts, kMostDonuts));
    // Settled when the customer is made: one who arrives before pizzas are sold wants donuts only.
    if (PizzasAreSold()) customer.PlaceOrder(kPizzas, Random::Range(kFewestPizzas, kMostPizzas));
    customer.PickUpQueueCounter = this;
    customer.ReachedGoingTowardsQueueCounter();
    return customer;
}

Routine PickUpQueueCounter::ServeStep(const Product* product) {
    co_await kServe;
    EmptyRing();
    if (Head().topQueueReaced) Head().ShowCanvas();
    // The head is still walking up or the player has stepped away. Freeing `once` lets Update try
    // again.
    if (!Head().topQueueReaced || !IsStaffed()) {
        once = false;
        co_return;
    }
    FillRing(kRingSeconds);
    co_await kBeforeHandOver;
    // A carrier may have emptied the shelf during the waits.
    if (PackingOf(*product).shelf.empty()) {
        once = false;
        co_return;
    }

    if (product == &kPizzas) Head().mNpcAnimationController->PlayHoldingAnimation();
    // Lowered as the toss begins, while Receive waits for the landing.
    --Head().OrderOf(*product).remaining;
    PlaySellSound();
    ThrowIntoParcel(*product);
}

void PickUpQueueCounter::ThrowIntoParcel(const Product& product) {
    const Packing packing = PackingOf(product);
    // The first item opens the parcel and later ones of that product join it. An order of 2 pizzas
    // and 3 donuts thus uses two parcels.
    if (!tempParcel) {
        tempParcel = packing.parcel.Instantiate(packing.point.Position()).Get<PickUpParcel>();
        tempParcel->pickUpQueueCounter = this;
    }
    // The shelf must not be empty here; ServeStep checks it after its last wait.
    Object& item = *TakeLast(packing.shelf);
    item.SetLocalScale(tempParcel->itemScale);
    Toss(item, tempParcel->itemPos->Position(), 0, [this, &product, &item] { SnapToParcel(product, item); });
}

void PickUpQueueCounter::SnapToParcel(const Product& product, Object& item) {
    item.AttachTo(*tempParcel->itemPos, {});
    int& available = PackingOf(product).available;
    // The count is kept apart from the shelf list, so it is stopped at 0.
    available = std::max(available - 1, 0);
    const bool complete = Receive(product, item);
    Head().ShowCanvas();
    if (!complete) {
        once = false;
        return;
    }
    // `once` stays set while the parcel shuts and flies, so no new item is tossed at it.
    tempParcel->CloseParcel();
    // After pizzas the card stays up, because the donuts are still to come.
    if (&product == &kDonuts) Head().HideCanvas();
}

void PickUpQueueCounter::OnParcelDelivered(const Product& product) {
    // Cleared before `once` is freed, so that the donuts open a parcel of their own.
    tempParcel = nullptr;
    Head().mNpcAnimationController->PlayHoldingAnimation();
    if (&product == &kPizzas) {
        once = false;
    } else {
        StartRoutine(QueueRestart());
    }
}

Routine PickUpQueueCounter::QueueRestart() {
    TakePayment();
    co_await kAfterPayment;
    // The state must change before the walk, since arriving at initPoint ends the visit only in
    // the exit state.
    Head().ReachedGoingTowardExit();
    StartRoutine(Release([this](PickUpCustomerController& customer) { customer.WalkTo(*initPoint); }));
}

}  // namespace brumvale
