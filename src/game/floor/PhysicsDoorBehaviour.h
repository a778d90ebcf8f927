#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace brumvale {

/// Switches a pair of door leaves between standing still and swinging when they are pushed.
class PhysicsDoorBehaviour : public Component {
public:
    bool IsActive() const { return isActive; }

    void SetState(bool state) {
        isActive = state;
        leftDoorCollider->SetEnabled(state);
        rightDoorCollider->SetEnabled(state);
        leftDoorRigidbody->isKinematic = rightDoorRigidbody->isKinematic = !state;
    }

    Handle<Collider> leftDoorCollider;
    Handle<Collider> rightDoorCollider;
    Handle<Rigidbody> leftDoorRigidbody;
    Handle<Rigidbody> rightDoorRigidbody;

private:
    void Awake() override { SetState(false); }

    bool isActive = false;
};

}  // namespace brumvale
