/*
 * Runs the player's visit to the desk: entering the volume hands control from the character to the
 * clerk, and Leave hands it back after a short walk to wayOut. underWay marks the visit and is
 * cleared before that walk, since Update hides the controls for as long as it is set.
 */
#include "game/floor/desk/BackOfficeVisit.h"

#include "engine/physics/ThirdPersonController.h"
#include "engine/tween/Tween.h"
#include "game/core/AnimParams.h"
#include "game/floor/CameraPanningManager.h"
#include "game/floor/desk/PlayerManager.h"

namespace brumvale {
namespace {

constexpr Seconds kWalkOut{0.7f};
constexpr int kWalking = 1;

}  // namespace

void BackOfficeVisit::OnTriggerEnter(Object& other) {
    if (&other != &player->Owner()) return;
    player->SetEnabled(false);
    SetUnderWay(true);
}

// A camera pan that ends during the visit brings the stick back, and the stick would take the clerk's presses.
void BackOfficeVisit::Update() {
    if (underWay) CameraPanningManager::instance->ShowControls(false);
}

void BackOfficeVisit::Leave() {
    // A repeated call must not start a second walk.
    if (!underWay) return;
    SetUnderWay(false);
    StartRoutine(WalkOut());
}

void BackOfficeVisit::SetUnderWay(bool value) {
    underWay = value;
    clerk->SetEnabled(value);
    SetActive(duringVisit, value);
}

Routine BackOfficeVisit::WalkOut() {
    Object& character = player->Owner();
    character.SetRotation(LookRotation(wayOut - character.Position()));
    player->animator->SetInteger(AnimParams::State, kWalking);
    Tween::Move(character, wayOut, kWalkOut.seconds).Eased(Ease::Linear);
    // The player component stays disabled while the tween moves the character, so that the two do
    // not work against each other.
    co_await kWalkOut;
    player->SetEnabled(true);
    CameraPanningManager::instance->ShowControls(true);
}

}  // namespace brumvale
