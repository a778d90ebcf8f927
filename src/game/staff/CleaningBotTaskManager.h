#pragma once

#include "engine/scene/Wired.h"
#include "game/staff/Worker.h"

namespace brumvale {

/// The cleaning robot. While its power-up runs it clears the donut wing's tables, bins the lot and drives home, and at
/// home it switches off once the time is up.
class CleaningBotTaskManager : public Worker {
public:
    enum class TaskState { Idle, CleanDirtyTable, TrashBox, goBackToInitialPosition };

    Wired<Object> initialTransform;
    TaskState currentTaskState = TaskState::Idle;

private:
    void Update() override;
    void CheckForStateTransition();
    void PerformTaskAction();
    void Park();
};

}  // namespace brumvale
