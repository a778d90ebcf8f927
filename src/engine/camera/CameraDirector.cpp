/*
 * Picks the live virtual camera of highest priority and moves the main camera's shot towards it.
 * Update runs the choice, the tracking and the blend in that order; with no live camera the last
 * shot stays.
 */
#include "engine/camera/CameraDirector.h"

#include <cmath>

#include "engine/timing/Time.h"

namespace brumvale {

void CameraDirector::Consider(VirtualCamera& camera) {
    // Removing the old entry first lets a repeated claim move to the end, where it wins ties.
    std::erase_if(cameras_, [&](const VirtualCamera* other) { return !other || other == &camera; });
    cameras_.push_back(camera);
}

void CameraDirector::Update() {
    VirtualCamera* chosen = Choose();
    if (!chosen) return;

    Camera& camera = Camera::Current();
    const bool changed = chosen != shown_;
    if (changed) {
        // A scene's first camera is cut to. Any other is approached from wherever the view is, even in mid-blend.
        blend_ = shown_ ? 0 : 1;
        blendStart_ = camera.GetShot();
        shown_ = chosen;
    }

    const bool snaps = changed || chosen->damping <= 0;
    // The exponential makes the pace independent of the frame rate: a damping of 0.5 and a frame
    // of 0.1 seconds close about 18% of the gap.
    const Shot goal = chosen->Track(snaps ? 1 : 1 - std::exp(-Time::Delta() / chosen->damping));

    blend_ = chosen->blendTime > 0 ? Clamp01(blend_ + Time::Delta() / chosen->blendTime) : 1;
    const float t = glm::smoothstep(0.0f, 1.0f, blend_);
    camera.SetShot({glm::mix(blendStart_.position, goal.position, t), Slerp(blendStart_.rotation, goal.rotation, t),
                    glm::mix(blendStart_.fieldOfView, goal.fieldOfView, t)});
}

VirtualCamera* CameraDirector::Choose() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : cameras_) {
        // `>=` lets the later claim win among equals.
        if (camera && camera->IsLive() && (!best || camera->Priority() >= best->Priority())) best = camera;
    }
    return best;
}

}  // namespace brumvale
