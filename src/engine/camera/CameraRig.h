#pragma once

#include <string>

#include "engine/camera/VirtualCamera.h"

namespace brumvale {

/// A camera that looks down on a point from a fixed angle. The defaults are the view that the game is played in.
struct CameraRig {
    float yaw = 35;
    float pitch = 48;
    float distance = 38;
    float fieldOfView = Shot{}.fieldOfView;
    float aimHeight = 1;  ///< How far above the point the middle of the view is.
    float damping = 0.18f;
    float blendTime = 1;
    int priority = 0;

    /// The way across the view from its left to its right, level with the ground.
    Vec3 Across() const { return Yaw(yaw) * kRight; }
};

/// Adds a camera that frames `focus`, a point in the space of `parent`. Once it is given a `follow` or a `lookAt`, it
/// frames that object in the same way.
VirtualCamera& AddCamera(Object& parent, std::string name, const Vec3& focus = {}, const CameraRig& rig = {});

}  // namespace brumvale
