#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class DrivThruBoxOperation;
class PlayerController;

/// The volume in front of the packing table that hands its boxes to carriers, one carrier at a time.
class DrivThruBoxPickup : public Component {
public:
    Wired<DrivThruBoxOperation> _drivThruBoxOperation;

private:
    void OnTriggerStay(Object& other) override { HandleCollision(other); }
    void OnTriggerExit(Object& other) override { RemoveFromQueue(other); }
    void HandleCollision(const Object& other);
    void RemoveFromQueue(const Object& other);
    Routine ProcessNextInQueue();
    Routine PickDonutsWithDelay(Handle<PlayerController> carrier);
    static Routine AnimateBoxToHand(Handle<Object> box, Handle<PlayerController> carrier);

    Handles<PlayerController> collisionQueue;
    bool isProcessing = false;
};

}  // namespace brumvale
