/*
 * Queues carriers who stand in the volume with something to drop, and empties their hands one item
 * at a time onto the pans. OnTriggerStay fills the queue and starts a single ProcessQueue, which
 * runs Drop for each pan in turn; each tossed item reaches its stack through Land. The current
 * carrier is a shared field that OnTriggerEnter may replace halfway through a drop.
 */
#include "game/floor/kitchen/DropArea.h"

#include "engine/core/Lists.h"
#include "engine/physics/Collider.h"
#include "game/floor/ItemFlight.h"

namespace brumvale {
namespace {

constexpr float kBetweenItems = 0.1f;

}  // namespace

void DropArea::Start() {
    collider = Owner().Get<Collider>();
}

void DropArea::Update() {
    for (Pan& pan : pans) pan.surplus.Refill(pan.items, *pan.base, kUp * pan.itemHeight);
}

void DropArea::OnTriggerEnter(Object& other) {
    if (PlayerController* carrier = PlayerController::Of(other)) playerController = carrier;
}

void DropArea::OnTriggerStay(Object& other) {
    PlayerController* carrier = PlayerController::Of(other);
    if (!carrier || !HasSomethingToDrop(*carrier) || !Accepts(*carrier)) return;
    AddIfAbsent(collisionQueue, carrier);
    if (!isProcessing) StartRoutine(ProcessQueue());
}

bool DropArea::HasSomethingToDrop(const PlayerController& carrier) const {
    return std::ranges::any_of(pans, [&](const Pan& pan) { return !(carrier.*pan.product.inHand).empty(); });
}

Routine DropArea::ProcessQueue() {
    isProcessing = true;
    while (!collisionQueue.empty()) {
        playerController = TakeFirst(collisionQueue);
        // The carrier may have lost the load elsewhere while queued.
        if (!HasSomethingToDrop(*playerController)) continue;

        // Nobody else is queued until the first item has landed.
        collider->SetEnabled(false);
        // The routine and the callbacks of flying items keep pointers into pans, so the vector
        // must not change once drops can begin.
        for (Pan& pan : pans) co_await Drop(&pan);
        if (!HasSomethingToDrop(*playerController)) playerController->StopPlayingPlayerHoldingAnimation();
    }
    isProcessing = false;
}

Routine DropArea::Drop(Pan* pan) {
    const auto held = [&] { return Count(*playerController.*pan->product.inHand); };
    // The hand is read afresh each time because the carrier can change. If one starts with 3 items
    // and a newcomer takes over after the first, two more come from the newcomer's hand, or fewer
    // if it runs out.
    for (int left = held(); left > 0 && held() > 0; --left) {
        Object& item = *(*playerController.*pan->product.remove)();
        Toss(item, pan->base->Position() + pan->Top(), kBetweenItems, [this, &item, pan] { Land(item, *pan); });
        co_await Seconds{kBetweenItems};
    }
}

void DropArea::Land(Object& item, Pan& pan) {
    pan.surplus.Stack(item, pan.items, *pan.base, kUp * pan.itemHeight);
    collider->SetEnabled(true);
    OnLanded(pan.product);
}

}  // namespace brumvale
