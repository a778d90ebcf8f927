/*
 * Moves a table's trash into a carrier's hand and reports the table clean a little later. Taking
 * the piece, its jump, the stacking and MarkTableClean follow one another through callbacks, so
 * the producer can hold new trash before the table is marked clean.
 */
#include "game/floor/TrashPickingBehavior.h"

#include "engine/core/Lists.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/customers/TableManager.h"
#include "game/floor/PlayerController.h"
#include "game/floor/TrashProducer.h"
#include "game/meta/guidance/Tutorial.h"

namespace brumvale {
namespace {

constexpr float kJumpDelay = 0.1f;
constexpr float kJumpHeight = 2;
constexpr float kJumpSeconds = 0.13f;
constexpr float kTrashHeight = 0.15f;
constexpr float kCleanDelay = 1;

}  // namespace

void TrashPickingBehavior::OnTriggerStay(Object& other) {
    if (!trashProducer->newTrash) return;
    PlayerController* carrier = PlayerController::Of(other);
    if (!carrier || !carrier->HoldsNothingBut(&PlayerController::trash_inhandList)) return;

    carrier->PlayPlayerHoldingAnimation();
    // Clearing newTrash at once keeps the next physics step, or a second carrier, from taking the
    // same piece while it flies.
    HandletrashDropAnimation(*std::exchange(trashProducer->newTrash, nullptr), carrier);
    if (carrier->isPlayer) SoundManager::Play(&SoundClips::trashCollect);
}

void TrashPickingBehavior::HandletrashDropAnimation(Object& trash, Handle<PlayerController> carrier) {
    trash.SetParent(nullptr);
    // The target is where the hand is now; if the carrier walks on, the piece joins him when
    // StackOnHand attaches it.
    Tween::Jump(trash, carrier->playerHand->Position(), kJumpHeight, kJumpSeconds)
        .Delay(kJumpDelay)
        .Eased(Ease::Linear)
        .OnComplete([this, &trash, carrier] { StackOnHand(trash, *carrier); });
}

void TrashPickingBehavior::StackOnHand(Object& trash, PlayerController& carrier) {
    // The count is read before the piece is added, so the first lies at 0 and the third at 0.3.
    trash.AttachTo(*carrier.playerTrashPos, kUp * (kTrashHeight * Count(carrier.trash_inhandList)));
    carrier.trash_inhandList.emplace_back(trash);
    GameManager::instance->tutorial->ThrowTrashOn();
    Invoke(&TrashPickingBehavior::SetTableCleanWithDelay, kCleanDelay);
}

void TrashPickingBehavior::SetTableCleanWithDelay() {
    tableManager->MarkTableClean();
}

}  // namespace brumvale
