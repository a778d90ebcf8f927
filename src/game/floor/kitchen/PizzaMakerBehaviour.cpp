/*
 * Marks the pizza counter as serving; further ovens only set the same flag again.
 */
#include "game/floor/kitchen/PizzaMakerBehaviour.h"

#include "game/core/GameManager.h"
#include "game/customers/PizzaCafeCounter.h"

namespace brumvale {

void PizzaMakerBehaviour::Start() {
    GameManager::instance->pizzaCafeCounter->isServing = true;
}

}  // namespace brumvale
