#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class PlayerController;
class Tween;

/// Opens its lid for a carrier who walks up with trash, and swallows all of it. The player, if he came empty-handed,
/// steps out and back in to throw what he picked up meanwhile; staff and the robot throw it where they stand.
class TrashBinBehavior : public Component {
public:
    /// The point the trash flies into.
    Wired<Object> DustBin;
    /// The lid.
    Wired<Object> trashHead;
    float delay = 0;

private:
    void OnTriggerEnter(Object& other) override;
    void OnTriggerStay(Object& other) override;
    void OnTriggerExit(Object& other) override;

    /// Opens the lid and throws what `carrier` holds, unless he holds none or his last throw is still on its way.
    void Open(Handle<PlayerController> carrier);
    Tween& TurnLid(float degrees);
    void DropTrash(Handle<PlayerController> carrier);
    void DestroyTrash(Object& trash, PlayerController& carrier);

    /// Those who stand in the volume.
    Handles<PlayerController> collidingControllers;
    /// Those whose trash is on its way in, so that none is thrown twice by one who steps out and back meanwhile.
    Handles<PlayerController> throwing;
};

}  // namespace brumvale
