#include "game/floor/kitchen/PickUpStackCounter.h"

#include "engine/core/Lists.h"
#include "game/customers/takeaway/PickUpQueueCounter.h"

namespace brumvale {

PickUpStackCounter::PickUpStackCounter() {
    pans.push_back({kDonuts, donutPlace, donutAvailableList, kDonutHeight});
    pans.push_back({kPizzas, pizzaPlace, pizzaAvailableList, kPizzas.carriedHeight});
}

bool PickUpStackCounter::CanHaveMoreDonuts() const {
    return Count(donutAvailableList) < pickUpQueueCounter->maxDonutLimit;
}

bool PickUpStackCounter::CanHaveMorePizzas() const {
    return Count(pizzaAvailableList) < pickUpQueueCounter->maxPizzaLimit;
}

void PickUpStackCounter::Start() {
    DropArea::Start();
    isServing = true;
}

void PickUpStackCounter::OnLanded(const Product& product) {
    if (&product == &kDonuts) {
        pickUpQueueCounter->IncreaseNumberOfDonut();
    } else {
        pickUpQueueCounter->IncreaseNumberOfPizza();
    }
}

}  // namespace brumvale
