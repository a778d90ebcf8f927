#pragma once

#include "engine/scene/Wired.h"
#include "game/customers/QueueingCustomer.h"

namespace brumvale {

class Canvas;
class PickUpQueueCounter;
class Text;

/// A take-away customer: it queues, is handed its order in parcels and walks off with them.
class PickUpCustomerController : public QueueingCustomer {
public:
    enum class ActiveState { GoingTowardsQueueCounter, GoingTowardsQueueTop, GoingTowardExit };

    void ReachedGoingTowardsQueueCounter() { NpcActiveState = ActiveState::GoingTowardsQueueCounter; }
    void ReachedGoingTowardsQueueTop() { NpcActiveState = ActiveState::GoingTowardsQueueTop; }
    void ReachedGoingTowardExit() { NpcActiveState = ActiveState::GoingTowardExit; }

    /// Shows what is still missing from the order.
    void ShowCanvas();
    void HideCanvas() override;
    /// Where the parcel of `product` is held. Donuts ride on top of a pizza box.
    Object& HandFor(const Product& product) const;

    ActiveState NpcActiveState = ActiveState::GoingTowardsQueueCounter;
    Handle<brumvale::PickUpQueueCounter> PickUpQueueCounter;
    Wired<Object> HandPos;
    Wired<Object> donutHandPos;
    Wired<Object> pizzaHandPos;

    Wired<Canvas> scoreCanvas;
    Wired<Object> donutCard;
    Wired<Text> donutRequired_text;
    Wired<Object> donutAndPizzaCard;
    Wired<Text> donutRequired_text2;
    Wired<Text> pizzaRequired_text;

private:
    void OnTargetReached() override;
};

}  // namespace brumvale
