#include "engine/core/Random.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/customers/LookPicker.h"
#include "game/customers/QueueCounter.h"
#include "game/customers/delivery/DeliveryGuyController.h"

namespace brumvale {

// The scene hub's spawner: the donut counter's customers and the special visitors.

namespace {

struct OrderRange {
    int smallest;
    int largest;
};
/// By level; the last holds from then on.
constexpr OrderRange kOrders[] = {{1, 2}, {1, 3}, {2, 4}};
/// Each rider wants one more than the last.
constexpr int kFirstRiderOrder = 20;

/// The very first customers want little, so that the tutorial's first donuts go a long way.
struct FirstOrder {
    std::string_view key;
    int donuts;
};
constexpr FirstOrder kFirstOrders[] = {{"1stCustomerDone0", 1},
                                       {"1stCustomerDone1", 1},
                                       {"1stCustomerDone2", 1},
                                       {"1stCustomerDone3", 1},
                                       {"2ndCustomerDone4", 2}};

int OrdinaryOrder(int level, int batchIndex) {
    if (batchIndex >= 0 && batchIndex < Count(kFirstOrders) && !GameConstants::IsDone(kFirstOrders[batchIndex].key)) {
        GameConstants::MarkDone(kFirstOrders[batchIndex].key);
        return kFirstOrders[batchIndex].donuts;
    }
    const OrderRange range = kOrders[std::min(level, Count(kOrders) - 1)];
    return Random::Range(range.smallest, range.largest);
}

}  // namespace

void GameManager::StartTowardsMainCounter(int totalInstantiated) {
    StartRoutine(InstantiateNPCs(totalInstantiated));
}

Routine GameManager::InstantiateNPCs(int totalInstantiatedNPC) {
    return queueCounter->FillLine(totalInstantiatedNPC, Seconds{instantiateInterval}, true,
                                  [this, looks = LookPicker()](int batchIndex) mutable -> NpcController& {
                                      return CreateCustomer(looks, batchIndex);
                                  });
}

NpcController& GameManager::CreateCustomer(LookPicker& looks, int batchIndex) {
    const CustomerKind* asked = nullptr;
    for (const CustomerKind& kind : RequestedKinds()) {
        if (!std::exchange(this->*kind.request, false)) continue;
        asked = &kind;
        break;
    }
    const Prefab& look = asked ? Random::Pick(this->*asked->looks) : looks.Next(NpcPrefab);
    NpcController& customer = *look.Instantiate(InstantiatePos->Position()).Get<NpcController>();
    customer.Introduce(IntroAt::Arrival);

    // Drawn for every customer, so that the first orders of the first game are used up in turn.
    const int order = OrdinaryOrder(playerCurrentLevel, batchIndex);
    const int fixedOrder = customer.Kind().fixedOrder;
    customer.PlaceOrder(kDonuts, fixedOrder > 0 ? fixedOrder : order);
    customer.ReachedGoingTowardsQueueCounter();
    return customer;
}

void GameManager::SpwanDeliveryGuy() {
    auto& rider =
        *Random::Pick(NpcPrefabDeliveryGuy).Instantiate(InstantiatePos->Position()).Get<DeliveryGuyController>();
    rider.initialDonutRequirement = rider.TotalDonutRequired = kFirstRiderOrder + currentDeliveryGuyNumber++;
    rider.ReachedGoingTowardDestination();
    rider.WalkTo(*deliveryGuyDestination);
}

}  // namespace brumvale
