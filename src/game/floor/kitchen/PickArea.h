#pragma once

#include <deque>

#include "engine/scene/Wired.h"
#include "game/floor/Product.h"

namespace brumvale {

class ProductMaker;

/// The volume in front of a machine, which hands its products to the carriers in it, one at a time.
class PickArea : public Component {
public:
    Wired<ProductMaker> maker;

protected:
    explicit PickArea(const Product& handed) : product(handed) {}

    virtual void OnPick() {}

private:
    void OnTriggerEnter(Object& other) override;
    void OnTriggerStay(Object& other) override;
    void OnTriggerExit(Object& other) override;

    void ProcessNextInQueue();
    bool CanTake(const PlayerController& carrier) const;
    bool MustWait(const PlayerController& carrier) const;
    Routine FlyToHand(Handle<Object> item, Handle<PlayerController> carrier);
    Routine QueueAgain(Handle<PlayerController> carrier);

    const Product& product;
    Handles<PlayerController> inside;
    /// A carrier is queued again at every physics step, so it may be here many times.
    std::deque<Handle<PlayerController>> collisionQueue;
    /// The latest first.
    Handles<PlayerController> lastServed;
    bool isProcessing = false;
};

}  // namespace brumvale
