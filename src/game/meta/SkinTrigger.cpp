/*
 * Runs a visit to the skin room, from stepping into the volume to saving the choice. Entering
 * hides the HUD, glides the player onto the stand and shortly after brings up the panel and
 * cameras. Picking a skin changes only what is worn; it is saved when the room closes. isOpened
 * spans the whole visit and keeps a second one from starting inside it.
 */
#include "game/meta/SkinTrigger.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "game/core/AnimParams.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/core/SoundManager.h"
#include "game/core/Tags.h"
#include "game/floor/Glide.h"
#include "game/floor/PlayerController.h"

namespace brumvale {
namespace {

/// The room springs up around the player who bought it, and that is not walking in.
constexpr float kArmingDelay = 1.5f;
constexpr float kCameraDelay = 0.1f;
constexpr float kSnapDistance = 2;
constexpr float kSnapDegrees = 1;
constexpr int kPoseLayer = 3;

}  // namespace

void SkinTrigger::WearSavedSkin() {
    const int saved = SQLiteDatabaseManager::PlayerSkin();
    // A saved number outside the list, such as 7 with five skins, falls back to the first skin.
    Wear(saved >= 0 && saved < Count(playerSkins) ? saved : 0);
}

void SkinTrigger::Start() {
    Invoke(&SkinTrigger::Arm, kArmingDelay);
    for (int k = 0; k < Count(buttons); ++k) {
        buttons[k]->onClick.Subscribe(*this, [this, k] {
            SetPlayerSkin(k);
            animator->SetTrigger(AnimParams::Examine);
        });
    }
}

void SkinTrigger::OnTriggerEnter(Object& other) {
    if (isArmed && other.HasTag(Tags::Player)) MovePlayerToPos();
}

void SkinTrigger::MovePlayerToPos() {
    // The exchange sets the flag and returns its old value, so further calls during a visit do
    // nothing.
    if (std::exchange(isOpened, true)) return;
    ShowHud(false);
    walkRegion->SetActive(false);
    Invoke(&SkinTrigger::SetCamOn, kCameraDelay);
    // The handle is kept so that closing the room can stop a glide that has not arrived yet.
    pull = StartRoutine(StepOntoStand());
}

Routine SkinTrigger::StepOntoStand() {
    co_await GlideOnto(playerController->Owner(), playerTransform->Position(), targetRot, lerpSpeed, kSnapDistance,
                       kSnapDegrees);
    animator->SetLayerWeight(kPoseLayer, 1);
}

void SkinTrigger::SetCamOn() {
    Skin_panel->SetActive(true);
    // Nothing new is chosen here: this marks the button of the skin already worn.
    SetPlayerSkin(skinIndex);
    SetActive(cameras, true);
}

void SkinTrigger::SetPlayerSkin(int index) {
    // The layout group is off while the buttons change size and comes back on once all of them
    // have their final scale.
    layoutGroup->SetEnabled(false);
    Wear(index);
    for (int k = 0; k < Count(buttons); ++k) {
        selected[k]->SetActive(k == index);
        buttons[k]->Owner().SetLocalScale(k == index ? scaleOnSelected : Vec3(1));
    }
    layoutGroup->SetEnabled(true);
    audioSource->PlayOnce(*SoundManager::instance->clips.viewSkin);
}

void SkinTrigger::Wear(int index) {
    skinIndex = index;
    for (int k = 0; k < Count(playerSkins); ++k) playerSkins[k]->SetActive(k == index);
}

void SkinTrigger::HideWhileOpen(Object& part) {
    // A part added during a visit is hidden at once, and being in the list it reappears with the
    // rest of the HUD.
    UiObject.emplace_back(part);
    if (isOpened) part.SetActive(false);
}

void SkinTrigger::ShowHud(bool shown) {
    // Such parts as a rider's order go with their owners.
    std::erase_if(UiObject, [](const Handle<Object>& part) { return !part; });
    SetActive(UiObject, shown);
}

void SkinTrigger::CloseSkinChange() {
    // The glide ends by raising the pose layer to 1. Stopped first, it cannot do so after the
    // layer has been set to 0 below.
    StopRoutine(pull);
    Skin_panel->SetActive(false);
    SetActive(cameras, false);
    SQLiteDatabaseManager::SetPlayerSkin(skinIndex);
    SetPlayerSkin(skinIndex);
    ShowHud(true);
    isOpened = false;
    animator->SetLayerWeight(kPoseLayer, 0);
}

}  // namespace brumvale
