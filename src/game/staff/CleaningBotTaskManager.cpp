/*
 * Sends the robot round the tables, the bin and its home spot. Each frame a new task may be chosen
 * first, then acted on, then the walk is animated. New work is taken up only while idle or
 * homeward bound, and a finished leg falls through to the next in the same frame.
 */
#include "game/staff/CleaningBotTaskManager.h"

#include "engine/animation/Animator.h"
#include "game/core/AnimParams.h"
#include "game/core/GameManager.h"
#include "game/customers/CafeCounter.h"
#include "game/meta/powerups/TimerManager.h"

namespace brumvale {
namespace {

constexpr float kHomeReach = 0.025f;

}  // namespace

void CleaningBotTaskManager::Update() {
    CheckForStateTransition();
    PerformTaskAction();
    animator->SetInteger(AnimParams::State, IsMoving() ? 1 : 0);
}

void CleaningBotTaskManager::CheckForStateTransition() {
    // A cleaning run under way is not cut short when isRobot() turns false; it goes on until no
    // table is left to walk to.
    if (currentTaskState != TaskState::Idle && currentTaskState != TaskState::goBackToInitialPosition) return;
    if (TimerManager::instance->isRobot() && GetDirtyTable(*GameManager::instance->cafeCounter)) {
        currentTaskState = TaskState::CleanDirtyTable;
    } else if (HoldsTrash()) {
        // From a table it passed on the way home.
        currentTaskState = TaskState::TrashBox;
    }
}

// A task with nothing left to do passes straight on to the next.
void CleaningBotTaskManager::PerformTaskAction() {
    switch (currentTaskState) {
        case TaskState::Idle:
            return Park();
        case TaskState::CleanDirtyTable:
            if (WalkToDirtyTable(*GameManager::instance->cafeCounter)) return;
            currentTaskState = TaskState::TrashBox;
            [[fallthrough]];
        case TaskState::TrashBox:
            if (HoldsTrash()) return WalkTo(TrashBox);
            currentTaskState = TaskState::goBackToInitialPosition;
            [[fallthrough]];
        case TaskState::goBackToInitialPosition:
            WalkTo(initialTransform);
            // The state stays as it is after parking, so Park() can run again next frame, just as
            // in Idle.
            if (HasArrived() && IsWithin(kHomeReach, *initialTransform)) Park();
    }
}

void CleaningBotTaskManager::Park() {
    // Snapping covers the last stretch that kHomeReach leaves open.
    Owner().SetPosition(initialTransform->Position());
    Owner().SetRotation(initialTransform->Rotation());
    if (TimerManager::instance->isRobot()) return;
    TimerManager::instance->robot.ShowOffer(true);
    Owner().SetActive(false);
}

}  // namespace brumvale
