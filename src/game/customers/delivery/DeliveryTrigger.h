#pragma once

#include "engine/scene/Wired.h"
#include "game/customers/DonutHandOver.h"
#include "game/customers/delivery/DeliveryGuyController.h"

namespace brumvale {

/// The volume in which the player hands the rider his donuts, for as long as he waits.
class DeliveryTrigger : public DonutHandOver {
public:
    Wired<DeliveryGuyController> deliveryGuyController;

private:
    int DonutsWanted() const override {
        return deliveryGuyController->isWaiting() ? deliveryGuyController->TotalDonutRequired : 0;
    }
    void Give(Object& donut) override { deliveryGuyController->GiveDonutToDeliveryGuy(donut); }
};

}  // namespace brumvale
