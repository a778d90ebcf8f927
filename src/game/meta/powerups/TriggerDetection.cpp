/*
 * Adds up the time the player spends inside the trigger and opens the panel once per visit,
 * through the UIManager methods given at construction.
 */
#include "game/meta/powerups/TriggerDetection.h"

#include "engine/physics/ThirdPersonController.h"
#include "engine/timing/Time.h"
#include "game/core/Tags.h"
#include "game/meta/UIManager.h"

namespace brumvale {
namespace {

constexpr float kStickAtRest = 0.00001f;

}  // namespace

void TriggerDetection::OnTriggerStay(Object& other) {
    if (!other.HasTag(Tags::Player) || shown) return;
    currentTimer += Time::Delta();
    // Moving does not reset the time: after a second of walking about on the pad, the panel opens
    // at the first call that finds the stick at rest.
    if (currentTimer < waitTimer || glm::length(thirdPersonController->moveInput) > kStickAtRest) return;
    shown = true;
    (*UIManager::instance.*openPanel)();
}

void TriggerDetection::OnTriggerExit(Object& other) {
    if (!other.HasTag(Tags::Player)) return;
    Rearm();
    (*UIManager::instance.*closePanel)();
}

void TriggerDetection::Rearm() {
    currentTimer = 0;
    shown = false;
}

}  // namespace brumvale
