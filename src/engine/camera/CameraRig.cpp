/*
 * Adds a child object with a virtual camera, set back from a focus point by the rig's angles and
 * distance.
 */
#include "engine/camera/CameraRig.h"

namespace brumvale {

VirtualCamera& AddCamera(Object& parent, std::string name, const Vec3& focus, const CameraRig& rig) {
    const Quat rotation = Euler(rig.pitch, rig.yaw, 0);
    const Vec3 aim = kUp * rig.aimHeight;
    // Going `distance` forward from here ends at the aim point, so the view is centred on it.
    const Vec3 offset = aim - rotation * kForward * rig.distance;

    Object& object = parent.AddChild(std::move(name));
    object.SetPosition(parent.ToWorld(focus) + offset);
    object.SetRotation(rotation);

    auto& camera = object.Add<VirtualCamera>(rig.priority);
    camera.offset = offset;
    camera.lookOffset = aim;
    camera.damping = rig.damping;
    camera.fieldOfView = rig.fieldOfView;
    camera.blendTime = rig.blendTime;
    return camera;
}

}  // namespace brumvale
