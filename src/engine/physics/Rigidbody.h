#pragma once

#include "engine/physics/Collider.h"

namespace brumvale {

/// Hinges its object about its own upright axis, as a door leaf: bodies that walk into the object's collider push it
/// aside, and it swings back to where it was built. The leaf reaches from the hinge to the collider's centre and on.
class Rigidbody : public Component {
public:
    void Start() override;
    void FixedUpdate() override;

    /// Holds the leaf still.
    bool isKinematic = false;

private:
    void YieldTo(const Shape& body);

    Handle<Collider> leaf_;
    Quat closed_ = kNoRotation;
    float angle_ = 0;
    float turnSpeed_ = 0;
};

}  // namespace brumvale
