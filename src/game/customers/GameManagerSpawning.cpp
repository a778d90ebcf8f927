#include "engine/core/Random.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/customers/LookPicker.h"
#include "game/customers/QueueCounter.h"
#include "game/customers/delivery/DeliveryGuyController.h"
#include "game/meta/guidance/Tutorial.h"

namespace brumvale {

// The scene hub's spawner: the donut counter's customers and the special visitors.

namespace {

struct OrderRange {
    int smallest;
    int largest;
};
/// By level; the last holds from then on.
constexpr OrderRange kOrders[] = {{1, 2}, {1, 3}, {2, 4}};
constexpr int kVipOrder = 10;
constexpr int kVloggerOrder = 5;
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
    const bool vip = std::exchange(spwanVip, false);
    const bool vlogger = !vip && std::exchange(spwanVlogger, false);
    const Prefab& look = vip       ? Random::Pick(NpcPrefabVIP)
                         : vlogger ? Random::Pick(NpcPrefabVlogger)
                                   : looks.Next(NpcPrefab);
    NpcController& customer = *look.Instantiate(InstantiatePos->Position()).Get<NpcController>();
    if (vip) tutorial->ShowVIPTutorial(customer.Owner());

    const int order = OrdinaryOrder(playerCurrentLevel, batchIndex);
    customer.PlaceOrder(kDonuts, vip ? kVipOrder : vlogger ? kVloggerOrder : order);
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
