/*
 * Holds a local pose and derives the world pose from it and from frame_, the parent's transform.
 * Each setter stores its local value and calls Invalidate, which marks this transform and those
 * below as stale. The next read of a world value runs Recompute, which draws on the parent's world
 * pose.
 */
#include "engine/scene/Transform.h"

namespace brumvale {
namespace {

/// Divides by a scale, leaving alone the axes on which it has collapsed.
Vec3 Unscale(const Vec3& vector, const Vec3& scale) {
    constexpr float kCollapsed = 1e-6f;
    // Collapsed axes divide by 1 instead: (6, 5, 8) by scale (2, 0, 4) gives (3, 5, 2).
    return vector / glm::mix(scale, Vec3(1), glm::lessThan(glm::abs(scale), Vec3(kCollapsed)));
}

}  // namespace

void Transform::SetLocalPosition(const Vec3& position) {
    localPosition_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    localRotation_ = rotation;
    Invalidate();
}

void Transform::SetLocalScale(const Vec3& scale) {
    localScale_ = scale;
    Invalidate();
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(frame_ ? frame_->ToLocal(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    SetLocalRotation(frame_ ? glm::normalize(glm::conjugate(frame_->Rotation()) * rotation) : rotation);
}

Vec3 Transform::ToLocal(const Vec3& worldPoint) const {
    const Vec3 inParent = frame_ ? frame_->ToLocal(worldPoint) : worldPoint;
    return Unscale(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

void Transform::SetFrame(const Transform* parent, bool keepWorldPose) {
    if (keepWorldPose) {
        // Taken before frame_ changes, as a stale pose would otherwise be worked out under the new
        // parent.
        const WorldPose pose = World();
        frame_ = parent;
        SetPosition(pose.matrix[3]);
        SetRotation(pose.rotation);
        SetLocalScale(Unscale(pose.scale, parent->Scale()));
    } else {
        frame_ = parent;
        Invalidate();
    }
}

// Whatever lies under a stale transform is stale too, so the walk can stop there.
void Transform::Invalidate() {
    if (stale_) return;
    stale_ = true;
    InvalidateChildren();
}

void Transform::Recompute() const {
    world_ = {Compose(localPosition_, localRotation_, localScale_), localRotation_, localScale_, world_.version + 1};
    if (frame_) {
        // World refreshes a stale parent, so a fresh transform never lies under a stale one;
        // Invalidate relies on this to stop early.
        const WorldPose& parent = frame_->World();
        world_.matrix = parent.matrix * world_.matrix;
        world_.rotation = parent.rotation * world_.rotation;
        world_.scale *= parent.scale;
    }
    stale_ = false;
}

}  // namespace brumvale
