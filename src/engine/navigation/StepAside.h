#pragma once

#include "engine/physics/CharacterController.h"

namespace brumvale {

/// Eases a character out of the way of walkers, so that nobody is seen to pass through him: aside from one who walks
/// at him, and out of one who comes to stand where he stands, such as a diner seated where the player waits or an
/// employee who stops at the machine he is at. The walkers never wait for him, and he goes only as far as solids let
/// him.
class StepAside : public Component {
public:
    void LateUpdate() override;

    Handle<CharacterController> controller;
    /// The least distance between the character's middle and a standing walker's.
    float clearance = 0.45f;
    /// The same for one who walks by, whose body swings wider.
    float passingClearance = 0.8f;
    /// In metres a second: slower than he walks, so that he can still push through a crowd that stands.
    float speed = 4;
};

}  // namespace brumvale
