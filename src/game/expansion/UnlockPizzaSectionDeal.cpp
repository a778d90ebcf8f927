#include "game/expansion/UnlockPizzaSectionDeal.h"

#include "engine/animation/Animator.h"
#include "engine/physics/ThirdPersonController.h"
#include "game/core/SoundManager.h"
#include "game/expansion/PurchaseAreaBehaviour.h"
#include "game/floor/CameraPanningManager.h"
#include "game/floor/Glide.h"
#include "game/floor/PlayerController.h"

namespace brumvale {
namespace {

constexpr float kNearEnough = 1;
constexpr float kTurnedEnough = 0.1f;
constexpr Seconds kBeforeAnimation{0.5f};
constexpr float kBuildDelay = 0.1f;

}  // namespace

void UnlockPizzaSectionDeal::Start() {
    SetActive(playerObjects, false);
    SetActive({bussinesman, signBoard}, false);
}

Routine UnlockPizzaSectionDeal::LeadPlayerIn() {
    playerMovement->SetEnabled(false);
    CameraPanningManager::instance->ShowControls(false);
    SetActive(objectsToOff, false);
    SetActive({bussinesman, signBoard}, true);
    Object& player = playerController->Owner();
    co_await GlideOnto(player, playerTransform->Position(), targetRot, lerpSpeed, kNearEnough, kTurnedEnough);

    player.SetActive(false);
    SetActive(playerObjects, true);
    Camera->SetActive(true);
    co_await kBeforeAnimation;
    animator->SetEnabled(true);
}

void UnlockPizzaSectionDeal::AnimationEnd() {
    SoundManager::Play(&SoundClips::pizzaSectionUnlock);
    // Scheduled on the purchase area and not on this component, whose own object is deactivated
    // below.
    purchaseAreaBehaviour->Invoke(&PurchaseAreaBehaviour::Build, kBuildDelay);
    playerController->Owner().SetActive(true);
    playerMovement->SetEnabled(true);
    CameraPanningManager::instance->ShowControls(true);
    Camera->SetActive(false);
    Owner().SetActive(false);
}

}  // namespace brumvale
