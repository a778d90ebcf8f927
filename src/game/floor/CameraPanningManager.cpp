/*
 * Pans to another camera and back by swapping priorities between it and the player's camera. The
 * controls are put away for the whole pan, the delay before it included, and return with the
 * player's view.
 */
#include "game/floor/CameraPanningManager.h"

#include "engine/camera/VirtualCamera.h"
#include "game/meta/UIManager.h"

namespace brumvale {
namespace {

constexpr int kIdlePriority = 0;
// Holds only until the first pan ends; from then on the player's camera rests at kShownPriority.
constexpr int kFirstPriority = 20;
constexpr float kPanDelay = 0.5f;

void SwitchView(VirtualCamera& from, VirtualCamera& to) {
    // Raised before the other is lowered, so that the two are never both idle.
    to.SetPriority(CameraPanningManager::kShownPriority);
    from.SetPriority(kIdlePriority);
}

}  // namespace

void CameraPanningManager::Awake() {
    instance = this;
    playerCamera->SetPriority(kFirstPriority);
}

void CameraPanningManager::TriggerCameraTransition(VirtualCamera& targetCamera, float transitionDuration) {
    StartRoutine(Pan(targetCamera, kPanDelay, transitionDuration));
}

Routine CameraPanningManager::Pan(Handle<VirtualCamera> targetCamera, float delay, float hold) {
    ShowControls(false);
    co_await Seconds{delay};
    SwitchView(*playerCamera, *targetCamera);
    co_await Seconds{hold};
    SwitchView(*targetCamera, *playerCamera);
    ShowControls(true);
}

void CameraPanningManager::ShowControls(bool shown) const {
    UIManager::instance->cf2Canvas->SetActive(shown);
    navigateButton->SetActive(shown);
}

}  // namespace brumvale
