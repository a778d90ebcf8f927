/*
 * Runs the pizza wing's line on its own supply of customers. Start launches a routine that waits
 * 15 seconds, then hands FillLine the number of slots in the line and CreateCustomer as the maker.
 */
#include "game/customers/PizzaQueueCounter.h"

#include "engine/core/Random.h"
#include "game/floor/kitchen/PizzaStackCounter.h"

namespace brumvale {
namespace {

// Fills both serving times, which the donut counter sets apart.
constexpr Seconds kServe{1.25f};
constexpr Seconds kAfterPayment{1};
constexpr Seconds kBeforeFirstCustomer{15};
constexpr Seconds kSpawnInterval{1};
constexpr int kSmallestOrder = 2;
constexpr int kLargestOrder = 4;

}  // namespace

PizzaQueueCounter::PizzaQueueCounter() : DineInCounter(kPizzas, {kServe, kServe, kAfterPayment}) {}

Handles<Object>& PizzaQueueCounter::Pan() const {
    return pizzaStackCounter->pizzaAvailableList;
}

void PizzaQueueCounter::Start() {
    DineInCounter::Start();
    StartRoutine(InstantiateNPCs());
}

Routine PizzaQueueCounter::InstantiateNPCs() {
    co_await kBeforeFirstCustomer;
    StartRoutine(FillLine(Count(BuyerLinePos), kSpawnInterval, false,
                          [this](int) -> NpcController& { return CreateCustomer(); }));
}

NpcController& PizzaQueueCounter::CreateCustomer() {
    NpcController& customer = *looks.Next(NpcPrefab).Instantiate(InstantiatePos->Position()).Get<NpcController>();
    // Two to four pizzas; PlaceOrder sets the initial and the remaining count alike.
    customer.PlaceOrder(kPizzas, Random::Range(kSmallestOrder, kLargestOrder));
    customer.ReachedGoingTowardsQueueCounter();
    return customer;
}

}  // namespace brumvale
