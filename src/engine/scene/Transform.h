#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace brumvale {

/// The pose of an object relative to its parent, with the world pose worked out on demand.
class Transform {
public:
    const Vec3& LocalPosition() const { return localPosition_; }
    const Quat& LocalRotation() const { return localRotation_; }
    const Vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return World().matrix[3]; }
    Quat Rotation() const { return World().rotation; }
    /// Exact unless a parent is scaled unevenly and this is turned within it.
    Vec3 Scale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);

    Vec3 ToWorld(const Vec3& localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(const Vec3& worldPoint) const;

    /// Changes whenever the world pose may have, so that what is derived from it can be cached.
    std::uint32_t PoseVersion() const { return World().version; }

protected:
    Transform() = default;
    ~Transform() = default;

    void SetFrame(const Transform* parent, bool keepWorldPose);
    void Invalidate();
    virtual void InvalidateChildren() = 0;

private:
    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
    };

    const WorldPose& World() const {
        if (stale_) Recompute();
        return world_;
    }
    void Recompute() const;

    const Transform* frame_ = nullptr;
    mutable bool stale_ = true;
    mutable WorldPose world_;
    Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
};

}  // namespace brumvale
