#pragma once

#include "engine/physics/Collider.h"

namespace brumvale {

/// Hinges its object about its own upright axis, as a door leaf: bodies that walk into the object's collider push it
/// aside, and it swings back to where it was built. Make that collider a trigger, or the leaf stops what should push
/// it.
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
