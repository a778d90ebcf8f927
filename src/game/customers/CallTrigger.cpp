/*
 * Fills the ring of the customer's bubble while the player stands by, then hangs up, pays the
 * reward and closes the ring.
 */
#include "game/customers/CallTrigger.h"

#include "game/customers/IncidentReward.h"
#include "game/customers/NpcController.h"

namespace brumvale {

void CallTrigger::OnRadial() {
    timerToCancelCall.Reset(*npcController->bubble.radialFill, true);
}

void CallTrigger::StartTimer() {
    npcController->pauseTimer = true;
    // `CallEnded` is set only when the hold completes, so later steps cannot pay twice.
    if (!timerToCancelCall.Advance(*npcController->bubble.radialFill) || std::exchange(CallEnded, true)) return;
    npcController->HangUp();
    PayIncidentReward();
    OffRadial();
}

void CallTrigger::OffRadial() {
    npcController->pauseTimer = false;
    timerToCancelCall.Reset(*npcController->bubble.radialFill, false);
}

}  // namespace brumvale
