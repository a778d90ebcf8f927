/*
 * Moves a camera's object after its targets, and reports to the director when its priority is set
 * or it is enabled.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraDirector.h"

namespace brumvale {

void VirtualCamera::SetPriority(int priority) {
    priority_ = priority;
    CameraDirector::Current().Consider(*this);
}

void VirtualCamera::OnEnable() {
    CameraDirector::Current().Consider(*this);
}

Shot VirtualCamera::Track(float share) {
    if (follow) {
        followed_ = Lerp(followed_, follow->Position(), share);
        Owner().SetPosition(followed_ + offset);
    }
    if (lookAt) {
        watched_ = Lerp(watched_, lookAt->Position(), share);
        // Reads the position after the follow step has moved it, so the camera aims from its new
        // place.
        Owner().SetRotation(LookRotation(watched_ + lookOffset - Owner().Position()));
    }
    return {Owner().Position(), Owner().Rotation(), fieldOfView};
}

}  // namespace brumvale
