#pragma once

#include "engine/camera/Camera.h"
#include "engine/scene/Object.h"

namespace brumvale {

/// A view that the main camera can take. Of those that are enabled and active, the one of highest priority is shown,
/// and of equals the one that was last enabled or given its priority. It moves its own object.
class VirtualCamera final : public Component {
public:
    explicit VirtualCamera(int priority = 0) : priority_(priority) {}

    int Priority() const { return priority_; }
    void SetPriority(int priority);

    void OnEnable() override;

    Handle<Object> follow;  ///< Without one the camera stays where its object is.
    Handle<Object> lookAt;  ///< Without one it keeps its object's rotation.
    Vec3 offset{0};         ///< From `follow` to the camera, in world space.
    Vec3 lookOffset{0};     ///< From `lookAt` to the point in the middle of the view.
    float damping = 0;      ///< Seconds by which the camera trails its targets.
    float fieldOfView = Shot{}.fieldOfView;
    float blendTime = 1;  ///< Seconds that the move to this camera takes; 0 is a cut.

private:
    friend class CameraDirector;

    /// Moves `share` of the way to the targets.
    Shot Track(float share);

    int priority_;
    Vec3 followed_{0};
    Vec3 watched_{0};
};

}  // namespace brumvale
