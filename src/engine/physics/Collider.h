#pragma once

#include <cstdint>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace brumvale {

enum class ColliderKind {
    Solid,          ///< Walls and furniture: stops the character controller, and paths lead around it.
    PlayerBarrier,  ///< Stops the character controller only. It may move.
    Trigger,        ///< A volume that feels bodies.
    Body,           ///< Something that moves and is felt by triggers and by other bodies. It stops nothing.
};

/// A volume that follows its object's position, yaw and scale, and counts while it is live. Contacts are reported to
/// the enabled components of both objects.
class Collider : public Component {
public:
    ColliderKind Kind() const { return kind_; }
    bool StopsCharacters() const { return kind_ == ColliderKind::Solid || kind_ == ColliderKind::PlayerBarrier; }
    const Shape& WorldShape() const;

    /// Tells one time of being live from every other, of any collider: later ones are higher, and it is 0 in between.
    std::uint32_t Serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;

    /// From 0 to 31, for ray casts.
    int layer = 0;

protected:
    Collider(ColliderKind kind, const Vec3& size, const Vec3& center, bool round)
        : kind_(kind), size_(size), center_(center), round_(round) {}

private:
    ColliderKind kind_;
    Vec3 size_;
    Vec3 center_;
    bool round_;
    std::uint32_t serial_ = 0;
    mutable Shape shape_;
    mutable std::uint32_t poseVersion_ = 0;
};

/// `Add<BoxCollider>(ColliderKind::Solid, size, center)`.
class BoxCollider : public Collider {
public:
    BoxCollider(ColliderKind kind, const Vec3& size, const Vec3& center = {}) : Collider(kind, size, center, false) {}
};

/// An upright round volume. Everything stands on one floor, so its ends are taken as flat.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(ColliderKind kind, float radius, float height, const Vec3& center)
        : Collider(kind, {2 * radius, height, 2 * radius}, center, true) {}
    /// Standing on its object's origin.
    CapsuleCollider(ColliderKind kind, float radius, float height)
        : CapsuleCollider(kind, radius, height, {0, height / 2, 0}) {}
};

/// A capsule as tall as it is wide.
class SphereCollider : public CapsuleCollider {
public:
    SphereCollider(ColliderKind kind, float radius, const Vec3& center = {})
        : CapsuleCollider(kind, radius, 2 * radius, center) {}
};

}  // namespace brumvale
