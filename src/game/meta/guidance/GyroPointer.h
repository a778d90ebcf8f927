#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Rect;

/// An arrow on the screen that turns towards a thing in the world while that thing is out of view.
class GyroPointer : public Component {
public:
    Wired<Object> target;
    /// Kept at the target's screen point.
    Wired<Rect> targetRect;
    Wired<Object> uiArrow;
    /// Points to the right before it is turned.
    Wired<Rect> gyro;

private:
    void Update() override;
};

}  // namespace brumvale
