/*
 * Hands finished boxes from the packing table's stack to the carriers in the volume. Carriers
 * holding nothing but boxes queue up, and one routine works through the queue, giving each a batch
 * that flies to the hand box by box. The queue and isProcessing are shared between the trigger
 * calls and that routine.
 */
#include "game/customers/drivethru/DrivThruBoxPickup.h"

#include "engine/core/Lists.h"
#include "game/customers/drivethru/BoxJump.h"
#include "game/customers/drivethru/DrivThruBoxOperation.h"
#include "game/floor/ItemFlight.h"
#include "game/floor/PlayerController.h"

namespace brumvale {
namespace {

constexpr float kBetweenBoxes = 0.15f;
constexpr float kFlightDelay = 0.05f;
constexpr float kFlightSeconds = 0.05f;
constexpr float kFlightHeight = 3;

Vec3 TopOfHand(const PlayerController& carrier) {
    // For two boxes held and an offset of 0.25, this is 0.5 up.
    return kUp * (carrier.box_yOffset * static_cast<float>(carrier.boxCount()));
}

}  // namespace

void DrivThruBoxPickup::HandleCollision(const Object& other) {
    PlayerController* carrier = PlayerController::Of(other);
    if (!carrier || !carrier->HoldsNothingBut(&PlayerController::box_inhandList)) return;
    AddIfAbsent(collisionQueue, carrier);
    // Carriers who join while the routine runs are picked up by its loop, so a second one is not
    // needed.
    if (!isProcessing) StartRoutine(ProcessNextInQueue());
}

void DrivThruBoxPickup::RemoveFromQueue(const Object& other) {
    // A batch under way goes on, because its carrier has already been taken from the queue.
    std::erase(collisionQueue, PlayerController::Of(other));
}

Routine DrivThruBoxPickup::ProcessNextInQueue() {
    isProcessing = true;
    while (!collisionQueue.empty()) {
        const Handle<PlayerController> carrier = TakeFirst(collisionQueue);
        // Checked when the turn comes, as things may have changed during the wait. Whoever is
        // passed over can queue again while still in the volume.
        if (carrier && carrier->CanPickMoreBoxes() && !_drivThruBoxOperation->BoxStack.empty()) {
            co_await PickDonutsWithDelay(carrier);
        }
    }
    isProcessing = false;
}

/// A batch ignores the boxes already held, so a carrier may end up above its capacity.
Routine DrivThruBoxPickup::PickDonutsWithDelay(Handle<PlayerController> carrier) {
    Handles<Object>& stack = _drivThruBoxOperation->BoxStack;
    carrier->PlayPlayerHoldingAnimation();
    // The size of the batch is fixed here, but the stack is the live list and is tested again
    // after each pause.
    for (int left = std::min(carrier->Capacity(), Count(stack)); left > 0 && !stack.empty(); --left) {
        StartRoutine(AnimateBoxToHand(TakeLast(stack), carrier));
        co_await Seconds{kBetweenBoxes};
    }
}

Routine DrivThruBoxPickup::AnimateBoxToHand(Handle<Object> box, Handle<PlayerController> carrier) {
    carrier->ExpectBox();
    co_await Seconds{kFlightDelay};
    // Aims at where the hand is now. The place in the hand is worked out again for the attachment,
    // by the count at that time.
    co_await FlyInArc(box, carrier->playerBoxPos->Position() + TopOfHand(*carrier), kFlightHeight, kFlightSeconds);
    box->AttachTo(*carrier->playerBoxPos, TopOfHand(*carrier), LyingBox());
    carrier->CatchBox(*box);
}

}  // namespace brumvale
