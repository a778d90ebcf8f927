/*
 * Sets up a donut and a pizza pan for the shared drop logic, passes each landing on to the
 * take-away queue, and answers how much the shelf holds against its limits.
 */
#include "game/floor/kitchen/PickUpStackCounter.h"

#include "engine/core/Lists.h"
#include "game/customers/takeaway/PickUpQueueCounter.h"

namespace brumvale {
namespace {

// The order in which the pans are listed.
constexpr int kDonutPan = 0;
constexpr int kPizzaPan = 1;

}  // namespace

PickUpStackCounter::PickUpStackCounter() {
    pans.push_back({kDonuts, donutPlace, donutAvailableList, kDonutHeight});
    pans.push_back({kPizzas, pizzaPlace, pizzaAvailableList, kPizzas.carriedHeight});
}

bool PickUpStackCounter::CanHaveMoreDonuts() const {
    return DonutsHeld() < pickUpQueueCounter->maxDonutLimit;
}

bool PickUpStackCounter::CanHaveMorePizzas() const {
    return PizzasHeld() < pickUpQueueCounter->maxPizzaLimit;
}

int PickUpStackCounter::DonutsHeld() const {
    // Hidden items count too; judged by the visible stack alone, a full shelf would seem to have
    // room.
    return Count(donutAvailableList) + pans[kDonutPan].surplus.Hidden();
}

int PickUpStackCounter::PizzasHeld() const {
    return Count(pizzaAvailableList) + pans[kPizzaPan].surplus.Hidden();
}

void PickUpStackCounter::Start() {
    // The base fetches the collider that every drop switches off and on.
    DropArea::Start();
    isServing = true;
}

void PickUpStackCounter::OnLanded(const Product& product) {
    // Compared by address, so pans must refer to the shared kDonuts object and not to a copy.
    if (&product == &kDonuts) {
        pickUpQueueCounter->IncreaseNumberOfDonut();
    } else {
        pickUpQueueCounter->IncreaseNumberOfPizza();
    }
}

}  // namespace brumvale
