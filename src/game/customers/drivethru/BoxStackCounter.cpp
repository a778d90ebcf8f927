/*
 * Empties carriers' hands onto the tray, box by box. Carriers in the volume queue up, and
 * ProcessNextInQueue starts a DropBoxToPan for the first who still has boxes. Each landing box
 * joins the tray and calls ProcessNextInQueue again, so the next carrier can start while the one
 * before is still throwing.
 */
#include "game/customers/drivethru/BoxStackCounter.h"

#include "engine/core/Lists.h"
#include "game/customers/drivethru/BoxJump.h"
#include "game/floor/PlayerController.h"

namespace brumvale {
namespace {

constexpr float kThrowDelay = 0.05f;
constexpr float kBetweenBoxes = 0.1f;

}  // namespace

void BoxStackCounter::OnTriggerStay(Object& other) {
    PlayerController* carrier = PlayerController::Of(other);
    // A carrier in the middle of dropping is left out, or it would queue again and be emptied by
    // two routines at once.
    if (!carrier || carrier->boxCount() == 0 || Contains(dropping, carrier)) return;
    AddIfAbsent(collisionQueue, carrier);
    if (!isProcessing) ProcessNextInQueue();
}

void BoxStackCounter::OnTriggerExit(Object& other) {
    std::erase(collisionQueue, PlayerController::Of(other));
}

void BoxStackCounter::ProcessNextInQueue() {
    std::erase_if(collisionQueue, [](const auto& carrier) { return !carrier || carrier->boxCount() == 0; });
    isProcessing = !collisionQueue.empty();
    if (isProcessing) StartRoutine(DropBoxToPan(TakeFirst(collisionQueue)));
}

Routine BoxStackCounter::DropBoxToPan(Handle<PlayerController> carrier) {
    dropping.push_back(carrier);
    // The number is fixed at the start. Boxes that reach the hands later wait for another turn,
    // which OnTriggerStay requests once the carrier has left `dropping`.
    for (int left = carrier->boxCount(); left > 0 && carrier->boxCount() > 0; --left) {
        HandleBoxDropAnimation(*carrier->RemoveBox());
        co_await Seconds{kBetweenBoxes};
    }
    if (carrier->boxCount() == 0) carrier->StopPlayingPlayerHoldingAnimation();
    std::erase(dropping, carrier);
}

void BoxStackCounter::HandleBoxDropAnimation(Object& box) {
    // Boxes still in the air are not counted: with two on the tray, boxes thrown before the next
    // landing all aim 0.5 above it.
    BoxJump(box, panTransform->Position() + kUp * StackHeight(), kThrowDelay, [this, &box] { StackBoxOnPan(box); });
}

void BoxStackCounter::StackBoxOnPan(Object& box) {
    surplus.Stack(box, boxAvailableList, *panTransform, kForward * yOffset);
    ProcessNextInQueue();
}

float BoxStackCounter::StackHeight() const {
    return yOffset * Count(boxAvailableList);
}

}  // namespace brumvale
