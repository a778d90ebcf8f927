/*
 * Counts how long the player stands by an employee, holding the employee's own sleep timer
 * meanwhile, and ends in a slap.
 */
#include "game/staff/EmployeeTrigger.h"

#include "game/floor/PlayerTriggerDetection.h"
#include "game/staff/AITaskManager.h"

namespace brumvale {

void EmployeeTrigger::OnRadial() {
    timerToCancelSleep.Reset(*aITaskManager->sleepRadial, true);
}

void EmployeeTrigger::StartTimer() {
    aITaskManager->pauseSleepTimer = true;
    if (!timerToCancelSleep.Advance(*aITaskManager->sleepRadial)) return;
    StopSleep();
    // Lifts the pause set at the top of this call, which would otherwise outlast the slap.
    OffRadial();
}

void EmployeeTrigger::OffRadial() {
    aITaskManager->pauseSleepTimer = false;
    timerToCancelSleep.Reset(*aITaskManager->sleepRadial, false);
}

void EmployeeTrigger::StopSleep() {
    playerTriggerDetection->StartSlap();
    aITaskManager->StopSleepFromSlap();
}

}  // namespace brumvale
