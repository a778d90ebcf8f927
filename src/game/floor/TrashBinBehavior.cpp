/*
 * Tracks the carriers in its volume and throws their trash in three steps: Open turns the lid,
 * DropTrash sends the pieces flying, and DestroyTrash removes each one as it lands. A carrier
 * stays in throwing from Open until his first piece lands, and each piece stays in his hand list
 * until it lands itself.
 */
#include "game/floor/TrashBinBehavior.h"

#include "engine/core/Lists.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/floor/PlayerController.h"
#include "game/meta/guidance/Tutorial.h"

namespace brumvale {
namespace {

constexpr float kLidOpenDegrees = 63;
constexpr float kLidDelay = 0.05f;
constexpr float kLidSeconds = 0.2f;
constexpr float kJumpHeight = 3;
constexpr float kJumpSeconds = 0.2f;

}  // namespace

void TrashBinBehavior::OnTriggerEnter(Object& other) {
    const Handle<PlayerController> carrier = PlayerController::Of(other);
    // A second enter event for someone already inside must not list him twice. He is listed even
    // without trash, since OnTriggerStay serves only those on the list.
    if (!carrier || Contains(collidingControllers, carrier)) return;
    collidingControllers.push_back(carrier);
    Open(carrier);
}

void TrashBinBehavior::OnTriggerStay(Object& other) {
    // Staff and the robot walk to the bin and stand there until their hands are empty: what reaches their hands
    // while they stand inside is thrown too, or they would wait for good. The player steps out and back.
    const Handle<PlayerController> carrier = PlayerController::Of(other);
    if (carrier && !carrier->isPlayer && Contains(collidingControllers, carrier)) Open(carrier);
}

void TrashBinBehavior::Open(Handle<PlayerController> carrier) {
    if (carrier->trash_inhandList.empty() || Contains(throwing, carrier)) return;
    // OnTriggerStay asks again at each physics step, and the hand list is still filled while the
    // lid turns; without this entry each step would start another throw.
    throwing.push_back(carrier);
    // Pieces that reach the hand before the lid is open, 0.25 seconds from now, go along in this
    // throw.
    TurnLid(kLidOpenDegrees).Delay(kLidDelay).OnComplete([this, carrier] { DropTrash(carrier); });
}

void TrashBinBehavior::OnTriggerExit(Object& other) {
    const Handle<PlayerController> carrier = PlayerController::Of(other);
    if (!carrier || !Contains(collidingControllers, carrier)) return;
    std::erase(collidingControllers, carrier);
    TurnLid(0);
}

Tween& TrashBinBehavior::TurnLid(float degrees) {
    return Tween::RotateLocal(*trashHead, {0, 0, degrees}, kLidSeconds).Eased(Ease::InOutElastic);
}

void TrashBinBehavior::DropTrash(Handle<PlayerController> carrier) {
    GameManager::instance->tutorial->TurnSecondTable();
    for (Object* trash : carrier->trash_inhandList) {
        trash->SetParent(nullptr);
        Tween::Jump(*trash, DustBin->Position(), kJumpHeight, kJumpSeconds)
            .Delay(delay)
            .Eased(Ease::Linear)
            .OnComplete([this, trash, carrier] { DestroyTrash(*trash, *carrier); });
    }
    if (carrier->isPlayer) SoundManager::Play(&SoundClips::trashThrow);
}

void TrashBinBehavior::DestroyTrash(Object& trash, PlayerController& carrier) {
    trash.Destroy();
    std::erase(carrier.trash_inhandList, &trash);
    // The first piece to land takes him off the list; for the rest this does nothing.
    std::erase(throwing, &carrier);
    carrier.StopPlayingPlayerHoldingAnimation();
}

}  // namespace brumvale
