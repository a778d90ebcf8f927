#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"
#include "game/floor/kitchen/Surplus.h"

namespace brumvale {

class PlayerController;

/// The tray of the drive-thru's window, and the volume that takes the boxes out of the carriers' hands.
class BoxStackCounter : public Component {
public:
    /// Boxes stack along its z axis.
    Wired<Object> panTransform;
    float yOffset = 0.25f;
    /// Bottom first.
    Handles<Object> boxAvailableList;

private:
    void Update() override { surplus.Refill(boxAvailableList, *panTransform, kForward * yOffset); }
    /// Not only on entry: a carrier's last boxes may reach its hands after it has arrived.
    void OnTriggerStay(Object& other) override;
    void OnTriggerExit(Object& other) override;
    void ProcessNextInQueue();
    Routine DropBoxToPan(Handle<PlayerController> carrier);
    void HandleBoxDropAnimation(Object& box);
    void StackBoxOnPan(Object& box);
    float StackHeight() const;

    Handles<PlayerController> collisionQueue;
    /// Every landing lets the next carrier start, so there may be several.
    Handles<PlayerController> dropping;
    bool isProcessing = false;
    Surplus surplus;
};

}  // namespace brumvale
