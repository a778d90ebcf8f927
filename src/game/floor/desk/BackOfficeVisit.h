#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class PlayerManager;
class ThirdPersonController;

/// The volume that fills the back office. While the player is in it he stands by, and the room's own character is
/// steered in his place.
class BackOfficeVisit : public Component {
public:
    bool IsUnderWay() const { return underWay; }

    /// Walks the player out and gives him his controls back.
    void Leave();

    Wired<ThirdPersonController> player;
    /// Disabled between visits.
    Wired<PlayerManager> clerk;
    /// Active during a visit: the room's camera, its screen and what keeps the clerk in.
    Handles<Object> duringVisit;
    /// Where the player ends up, outside the volume.
    Vec3 wayOut{0};

private:
    void OnTriggerEnter(Object& other) override;
    void Update() override;

    void SetUnderWay(bool value);
    Routine WalkOut();

    bool underWay = false;
};

}  // namespace brumvale
