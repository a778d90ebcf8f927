#pragma once

#include "engine/physics/CharacterController.h"

namespace brumvale {

/// Eases a character out of the walkers who stand where it stands, such as a diner seated where the player waits or
/// an employee who stops at the machine he is at. Walkers pass through each other while they walk, so only those who
/// stand are stepped away from, and only as far as solids let the character go.
class StepAside : public Component {
public:
    void LateUpdate() override;

    Handle<CharacterController> controller;
    /// The least distance between the character's middle and a standing walker's.
    float clearance = 0.45f;
    /// In metres a second: slower than he walks, so that he can still push through a crowd that stands.
    float speed = 4;
};

}  // namespace brumvale
