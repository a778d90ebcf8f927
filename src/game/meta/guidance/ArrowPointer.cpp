/*
 * Each frame takes the hub's current arrow as the target, decides whether the pointer and the
 * navigate button show, and turns the pointer while the target is off screen. A navigation aims a
 * camera at the same target through a helper object and pans to it; while that lasts,
 * finished-tutorial play leaves the button as it is. Before the tutorial is complete the button
 * stays hidden and money plays no part.
 */
#include "game/meta/guidance/ArrowPointer.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/timing/Time.h"
#include "game/core/GameManager.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/expansion/CurrentTask.h"
#include "game/floor/CameraPanningManager.h"
#include "game/meta/UIManager.h"
#include "game/meta/guidance/ArrowMovement.h"
#include "game/meta/guidance/Tutorial.h"

namespace brumvale {
namespace {

constexpr float kLookDelay = 0.05f;
constexpr float kButtonHold = 1;
constexpr float kStartDelay = 2;
constexpr float kStartHold = 2;
constexpr float kNoDirection = 0.00001f;

}  // namespace

void ArrowPointer::Update() {
    const GameManager* game = GameManager::instance;
    if (!game) return;
    const ArrowMovement* current = game->currentArrow;
    targetPoint = current && current->Owner().IsActive() ? &current->Owner() : nullptr;

    if (game->tutorial->TutorialComplete) {
        const bool hasTask = targetPoint && game->currentTask;
        // The button needs a task, the pointer also the money for it: with 100 left to pay and a
        // balance of 60, only the button shows.
        show = hasTask && SQLiteDatabaseManager::Money() >= game->currentTask->remaningPrice;
        if (!navigating) navigateButton->SetActive(hasTask);
    } else {
        navigateButton->SetActive(false);
    }

    const bool pointing = targetPoint && show && !Camera::Current().IsOnScreen(targetPoint->Position());
    arrow->SetActive(pointing);
    if (pointing) TurnToTarget();
}

void ArrowPointer::TurnToTarget() const {
    const Vec3 direction = Flat(targetPoint->Position() - arrow->Position());
    // Right above or below the target there is no heading to turn to.
    if (glm::length(direction) < kNoDirection) return;
    arrow->SetRotation(Slerp(arrow->Rotation(), LookRotation(direction), rotationSpeed * Time::Delta()));
}

void ArrowPointer::NavigateToCurrentTarget() {
    Navigate(kButtonHold);
}

// The target is checked when the delay ends, so an arrow that appears meanwhile counts.
void ArrowPointer::NavigateToCurrentTargetInStart() {
    Invoke(&ArrowPointer::NavigateStart, kStartDelay);
}

void ArrowPointer::NavigateStart() {
    if (Navigate(kStartHold)) UIManager::instance->ShowObjectiveText("Create The Table");
}

bool ArrowPointer::Navigate(float hold) {
    if (!navigateCam || !targetPoint) return false;
    // The helper keeps its own height: at height 3, with a target at (4, 1, 7), it goes to (4, 3,
    // 7).
    navigateObject->SetPosition(Flat(targetPoint->Position()) + kUp * navigateObject->Position().y);
    navigateCam->follow = navigateCam->lookAt = navigateObject;
    StartRoutine(LookAway(hold));
    return true;
}

Routine ArrowPointer::LookAway(float hold) {
    navigating = true;
    co_await CameraPanningManager::instance->Pan(navigateCam, kLookDelay, hold);
    navigating = false;
}

}  // namespace brumvale
