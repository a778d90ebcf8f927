#pragma once

#include "engine/camera/VirtualCamera.h"

namespace brumvale {

/// Chooses among the virtual cameras and blends the main camera from one to the next.
class CameraDirector : public Ambient<CameraDirector> {
public:
    /// The camera being shown or blended to, or null.
    VirtualCamera* Shown() const { return shown_; }

    /// Enters `camera` into the choice, ahead of all others of its priority.
    void Consider(VirtualCamera& camera);

    void Update();

private:
    VirtualCamera* Choose();

    Handles<VirtualCamera> cameras_;  ///< The latest claim is last.
    Handle<VirtualCamera> shown_;
    Shot blendStart_;
    float blend_ = 1;
};

}  // namespace brumvale
