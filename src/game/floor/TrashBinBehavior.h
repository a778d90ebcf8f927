#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class PlayerController;
class Tween;

/// Opens its lid for a carrier who stands by with trash, and swallows all of it.
class TrashBinBehavior : public Component {
public:
    /// The point the trash flies into.
    Wired<Object> DustBin;
    /// The lid.
    Wired<Object> trashHead;
    float delay = 0;

private:
    void OnTriggerStay(Object& other) override;
    void OnTriggerExit(Object& other) override;

    Tween& TurnLid(float degrees);
    void DropTrash(Handle<PlayerController> carrier);
    void DestroyTrash(Object& trash, PlayerController& carrier);

    /// Those whose trash is on its way in. What reaches their hands meanwhile goes with the next throw.
    Handles<PlayerController> throwing;
};

}  // namespace brumvale
