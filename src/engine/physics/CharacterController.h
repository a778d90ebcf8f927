#pragma once

#include "engine/physics/Collider.h"

namespace brumvale {

/// A body that solids stop. Its object's position and rotation may also be written directly.
class CharacterController : public CapsuleCollider {
public:
    CharacterController(float radius, float height) : CapsuleCollider(ColliderKind::Body, radius, height) {}

    /// Moves over the floor, sliding along what is in the way. Does nothing while disabled.
    void Move(const Vec3& motion);
    /// How far a `Move(motion)` would take him over the floor, without taking him there.
    Vec2 Reach(const Vec3& motion) const;

    /// Takes the character out of anything that was built on top of it: at once when it covers his middle, eased when
    /// it only touches him. It comes after the tweens, which is when what is built grows.
    void LateUpdate() override;

private:
    /// The shortest way out of the solids for a character whose middle is at `center`.
    Vec2 WayOut(const Vec2& center) const;
    void Shift(const Vec2& offset);
};

}  // namespace brumvale
