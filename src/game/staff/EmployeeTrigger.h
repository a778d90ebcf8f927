#pragma once

#include "engine/scene/Wired.h"
#include "game/floor/HoldTimer.h"
#include "game/floor/RadialTrigger.h"

namespace brumvale {

class AITaskManager;
class PlayerTriggerDetection;

/// Has the player slap an employee he has stood by for long enough, which wakes one that sleeps.
class EmployeeTrigger : public RadialTrigger {
public:
    void OnRadial() override;
    void StartTimer() override;
    void OffRadial() override;

    Wired<AITaskManager> aITaskManager;
    Wired<PlayerTriggerDetection> playerTriggerDetection;

private:
    void StopSleep();

    static constexpr float maxTimeToCancelSleep = 3;
    HoldTimer timerToCancelSleep{maxTimeToCancelSleep};
};

}  // namespace brumvale
