#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Animator;
class PlayerController;
class PurchaseAreaBehaviour;
class ThirdPersonController;

/// The cut-scene in which the player signs for the pizza wing. The wing is built at its end.
class UnlockPizzaSectionDeal : public Component {
public:
    void MovePlayerToPos() { StartRoutine(LeadPlayerIn()); }

    /// Raised by the end of the animation.
    void AnimationEnd();

    /// Disabled until the actors stand ready.
    Wired<Animator> animator;
    Wired<PlayerController> playerController;
    /// Off from the first glide to the end, so that he cannot steer against it.
    Wired<ThirdPersonController> playerMovement;
    Wired<Object> playerTransform;
    Quat targetRot = kNoRotation;
    float lerpSpeed = 3;
    /// They stand in for the player.
    Handles<Object> playerObjects;
    Wired<Object> bussinesman;
    Wired<Object> signBoard;
    Wired<Object> Camera;
    Handles<Object> objectsToOff;
    Handle<PurchaseAreaBehaviour> purchaseAreaBehaviour;

private:
    void Start() override;

    Routine LeadPlayerIn();
};

}  // namespace brumvale
