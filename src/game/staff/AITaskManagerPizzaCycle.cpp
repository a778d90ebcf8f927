/*
 * Runs the pizza wing's tasks by rules of its own, but shares the agent with the donut cycle and
 * leaves naps to it. It works while enabled: OnEnable picks a task, and HandOver switches it off
 * and gives the employee back to the donut cycle.
 */
#include "game/staff/AITaskManagerPizzaCycle.h"

#include "game/core/GameManager.h"
#include "game/customers/PizzaCafeCounter.h"
#include "game/floor/Product.h"
#include "game/floor/kitchen/PickUpStackCounter.h"
#include "game/staff/AITaskManager.h"

namespace brumvale {

AITaskManagerPizzaCycle::AITaskManagerPizzaCycle() : TaskCycle(kPizzas) {}

// The two cycles share one agent, so each takes it over from the other.
void AITaskManagerPizzaCycle::OnEnable() {
    SetNextTask();
}

void AITaskManagerPizzaCycle::HandOver() {
    // Disabled first, since the donut cycle's Update does nothing while this one is enabled.
    SetEnabled(false);
    aITaskManager->Begin(WingTasks<DonutTask>::kAfterShelf);
}

void AITaskManagerPizzaCycle::CheckForStateTransition() {
    TakeStep(PizzaWingStep(State(), See()));
}

const CafeCounter& AITaskManagerPizzaCycle::Wing() const {
    return *GameManager::instance->pizzaCafeCounter;
}

bool AITaskManagerPizzaCycle::IsShelfFull() const {
    return !GameManager::instance->pickUpStackCounter->CanHaveMorePizzas();
}

void AITaskManagerPizzaCycle::StartSleep() {
    aITaskManager->StartSleep();
}

Object* AITaskManagerPizzaCycle::PlaceForStrayLoad() const {
    // Boxes are looked at before donuts, so someone with both is sent to the drive-thru.
    if (player->boxCount() > 0) return aITaskManager->drivethruCashCounter;
    return player->donutCount() > 0 ? aITaskManager->donutCashCounter.Get() : nullptr;
}

}  // namespace brumvale
