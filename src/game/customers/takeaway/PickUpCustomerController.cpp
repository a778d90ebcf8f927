/*
 * Moves a take-away customer on from state to state as it reaches its targets, and fits its card
 * and parcel hands to the order. Reaching the front slot shows the card and takes the head of the
 * line; reaching the exit ends the visit.
 */
#include "game/customers/takeaway/PickUpCustomerController.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/customers/takeaway/PickUpQueueCounter.h"

namespace brumvale {

void PickUpCustomerController::ShowCanvas() {
    const std::string donuts = std::to_string(OrderOf(kDonuts).Missing());
    donutRequired_text->SetText(donuts);
    donutRequired_text2->SetText(donuts);
    pizzaRequired_text->SetText(std::to_string(OrderOf(kPizzas).Missing()));
    // The initial requirement decides, not what is missing, so an order of 1 pizza and 3 donuts
    // keeps the two-product card after its pizza is served.
    donutCard->SetActive(initialPizzaRequirement == 0);
    donutAndPizzaCard->SetActive(initialPizzaRequirement > 0);
    scoreCanvas->SetEnabled(true);
}

void PickUpCustomerController::HideCanvas() {
    scoreCanvas->SetEnabled(false);
}

Object& PickUpCustomerController::HandFor(const Product& product) const {
    // Products are told apart by address, so a copy of kPizzas would be taken for donuts.
    if (&product == &kPizzas) return *pizzaHandPos;
    return initialPizzaRequirement > 0 ? *donutHandPos : *HandPos;
}

void PickUpCustomerController::OnTargetReached() {
    switch (NpcActiveState) {
        case ActiveState::GoingTowardsQueueCounter:
            // Arriving at a slot further back changes no state, so the next arrival is tested
            // again.
            if (Target() != PickUpQueueCounter->BuyerLinePos.front()) break;
            ShowCanvas();
            ReachedGoingTowardsQueueTop();
            TakeHeadOfLine();
            break;
        case ActiveState::GoingTowardsQueueTop:
            topQueueReaced = true;
            break;
        case ActiveState::GoingTowardExit:
            Leave();
            break;
    }
}

}  // namespace brumvale
