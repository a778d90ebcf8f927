/*
 * Works out a collider's place in the world on demand and keeps the result until its object's pose
 * version changes. Going live or ceasing to be live enters it in the physics lists or takes it
 * out.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace brumvale {

const Shape& Collider::WorldShape() const {
    const Object& object = Owner();
    if (std::exchange(poseVersion_, object.PoseVersion()) == object.PoseVersion()) return shape_;

    const Vec3 middle = object.ToWorld(center_);
    const Vec3 half = glm::abs(size_ * object.Scale()) / 2.0f;
    shape_ = {.center = OnGround(middle), .bottom = middle.y - half.y, .top = middle.y + half.y};
    if (round_) {
        shape_.radius = std::max(half.x, half.z);
    } else {
        shape_.halfSize = OnGround(half);
        const Vec2 right = OnGround(object.Rotation() * kRight);
        if (glm::length(right) > 0) shape_.xAxis = glm::normalize(right);
    }
    return shape_;
}

void Collider::OnEnable() {
    serial_ = Physics::Current().Add(*this);
}

void Collider::OnDisable() {
    // Cleared before `Remove`, which may deliver exits at once and recognises broken contacts by a
    // serial that no longer matches.
    serial_ = 0;
    Physics::Current().Remove(*this);
}

}  // namespace brumvale
