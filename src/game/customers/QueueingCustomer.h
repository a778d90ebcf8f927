#pragma once

#include "game/customers/WalkingCustomer.h"
#include "game/floor/Product.h"

namespace brumvale {

/// A customer who stands in a counter's line with an order of donuts, pizzas or both.
class QueueingCustomer : public WalkingCustomer {
public:
    /// The fields that belong to one product.
    struct Order {
        int& initial;
        int& remaining;
        Handles<Object>& inHand;

        int Missing() const { return initial - static_cast<int>(inHand.size()); }
    };

    Order OrderOf(const Product& product) {
        if (&product == &kDonuts) return {initialDonutRequirement, TotalDonutRequired, npc_donut_inhandList};
        return {initialPizzaRequirement, TotalPizzaRequired, npc_pizza_inhandList};
    }

    void PlaceOrder(const Product& product, int count) {
        const Order order = OrderOf(product);
        order.initial = order.remaining = count;
    }

    virtual void HideCanvas() = 0;

    int initialDonutRequirement = 0;
    int TotalDonutRequired = 0;
    Handles<Object> npc_donut_inhandList;
    int initialPizzaRequirement = 0;
    int TotalPizzaRequired = 0;
    Handles<Object> npc_pizza_inhandList;

    bool topQueueReaced = false;
    /// On the phone: it holds up everyone behind it.
    bool isReceivingCall = false;

protected:
    /// Has reached the first slot, and turns to the counter.
    void TakeHeadOfLine();
};

}  // namespace brumvale
