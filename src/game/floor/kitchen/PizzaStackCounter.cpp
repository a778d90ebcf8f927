/*
 * Refuses a carrier whose pizza cycle is bound for the pick-up counter; one without that component
 * is accepted.
 */
#include "game/floor/kitchen/PizzaStackCounter.h"

#include "game/staff/AITaskManagerPizzaCycle.h"

namespace brumvale {

bool PizzaStackCounter::Accepts(const PlayerController& carrier) const {
    const auto* cycle = carrier.Owner().Get<AITaskManagerPizzaCycle>();
    return !cycle || cycle->currentTaskState != PizzaTask::DropPizzasToPickUpCounter;
}

}  // namespace brumvale
