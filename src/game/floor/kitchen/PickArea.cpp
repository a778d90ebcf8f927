/*
 * Serves the carriers in front of a machine from one queue, with a single item in the air at a
 * time. The trigger callbacks keep the list of those inside and feed the queue; ProcessNextInQueue
 * picks a carrier, moves an item into the hand's list and starts two routines. FlyToHand ends by
 * serving the next one, and QueueAgain puts the same carrier back in line. isProcessing stays set
 * from the pick until the landing.
 */
#include "game/floor/kitchen/PickArea.h"

#include "engine/core/Lists.h"
#include "game/floor/ItemFlight.h"
#include "game/floor/kitchen/ProductMaker.h"

namespace brumvale {
namespace {

constexpr float kFlightHeight = 4;
constexpr float kFlightSeconds = 0.15f;
constexpr Seconds kBetweenPicks{0.1f};

}  // namespace

void PickArea::OnTriggerEnter(Object& other) {
    if (PlayerController* carrier = PlayerController::Of(other)) inside.emplace_back(carrier);
    OnTriggerStay(other);
}

void PickArea::OnTriggerStay(Object& other) {
    PlayerController* carrier = PlayerController::Of(other);
    if (!carrier || maker->products.empty() || !carrier->HoldsNothingBut(product.inHand)) return;
    if (MustWait(*carrier)) return;
    collisionQueue.emplace_back(carrier);
    if (!isProcessing) ProcessNextInQueue();
}

void PickArea::OnTriggerExit(Object& other) {
    PlayerController* carrier = PlayerController::Of(other);
    std::erase(inside, carrier);
    // Removes every entry, as a carrier can be queued many times over.
    std::erase(collisionQueue, carrier);
}

void PickArea::ProcessNextInQueue() {
    isProcessing = false;
    while (!isProcessing && !collisionQueue.empty() && !maker->products.empty()) {
        PlayerController* carrier = TakeFirst(collisionQueue);
        // An entry may be stale: the carrier can be gone, or the hand full since it was queued.
        if (!carrier || !CanTake(*carrier)) continue;

        isProcessing = true;
        carrier->PlayPlayerHoldingAnimation();
        Object& item = maker->Pick();
        OnPick();
        std::erase(lastServed, carrier);
        lastServed.emplace(lastServed.begin(), carrier);
        (carrier->*product.add)(item);
        StartRoutine(FlyToHand(item, carrier));
        // This wait is 0.1 seconds against a flight of 0.15, so the carrier is usually back in
        // line when the next pick is made.
        StartRoutine(QueueAgain(carrier));
    }
}

bool PickArea::CanTake(const PlayerController& carrier) const {
    return (carrier.*product.canPickMore)();
}

// Visitors are always reported in the same order, so at a busy machine the last employee would never get anything.
// One who has begun a load goes first, then whoever has gone without for longest.
bool PickArea::MustWait(const PlayerController& carrier) const {
    const auto claim = [this](const PlayerController& each) {
        // Pairs compare by the load first, then by the place in lastServed, where a carrier not
        // listed ranks past the end. With B served last and A before, the claims are 0 for B, 1
        // for A and 2 for a newcomer, so among the empty-handed the newcomer goes first. Equal
        // claims make nobody wait.
        return std::pair(!each.IsEmptyHanded(), IndexOf(lastServed, &each));
    };
    return !carrier.isPlayer && std::ranges::any_of(inside, [&](const PlayerController* other) {
        return other && CanTake(*other) && other->HoldsNothingBut(product.inHand) && claim(*other) > claim(carrier);
    });
}

Routine PickArea::FlyToHand(Handle<Object> item, Handle<PlayerController> carrier) {
    const Handle<Object> anchor = *carrier.*product.anchor;
    co_await FlyInArc(item, anchor->Position(), kFlightHeight, kFlightSeconds);

    // The item counts as carried while it flies, so a pan may have taken it by now.
    const Handles<Object>& hand = *carrier.*product.inHand;
    // IndexOf gives the list's size for an absent item. The place also sets the height: the third
    // item, at 2, sits two item heights above the anchor.
    if (const int place = IndexOf(hand, item); place < Count(hand)) {
        item->AttachTo(*anchor, kUp * (product.carriedHeight * place));
        item->SetLocalScale(1);
    }
    // Has to run even if the item was taken in flight, since it is what clears isProcessing.
    ProcessNextInQueue();
}

Routine PickArea::QueueAgain(Handle<PlayerController> carrier) {
    co_await kBetweenPicks;
    if (Contains(inside, carrier) && CanTake(*carrier)) collisionQueue.push_back(carrier);
}

}  // namespace brumvale
