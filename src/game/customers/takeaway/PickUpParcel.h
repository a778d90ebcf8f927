#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Animator;
class PickUpQueueCounter;

/// A take-away box: it is filled on the counter, shuts, and hops into the customer's hands.
class PickUpParcel : public Component {
public:
    void CloseParcel();
    /// The end of the closing animation.
    void DeliverParcel();

    Wired<Object> itemPos;
    Vec3 itemScale{1};
    Vec3 parcelInHandScale{1};
    /// Disabled until the parcel closes.
    Wired<Animator> animator;
    /// Otherwise it holds donuts.
    bool isPizzaParcel = false;
    Wired<PickUpQueueCounter> pickUpQueueCounter;
};

}  // namespace brumvale
