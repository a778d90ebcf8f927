/*
 * Shuts a filled parcel, then shrinks or grows it to hand size while it flies to the head of the
 * line, and tells the counter once it has landed.
 */
#include "game/customers/takeaway/PickUpParcel.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/customers/takeaway/PickUpQueueCounter.h"
#include "game/floor/ItemFlight.h"

namespace brumvale {

void PickUpParcel::CloseParcel() {
    animator->SetEnabled(true);
}

void PickUpParcel::DeliverParcel() {
    constexpr float kResizeSeconds = 0.1f;
    const Product& product = isPizzaParcel ? kPizzas : kDonuts;
    // The landing callback keeps this reference, so the head must not leave before the parcel
    // arrives.
    Object& parcelsendpoint = pickUpQueueCounter->Head().HandFor(product);
    Tween::Scale(Owner(), parcelInHandScale, kResizeSeconds).Eased(Ease::Linear);
    Toss(Owner(), parcelsendpoint.Position(), 0, [this, &product, &parcelsendpoint] {
        Owner().AttachTo(parcelsendpoint, {});
        pickUpQueueCounter->OnParcelDelivered(product);
    });
}

}  // namespace brumvale
