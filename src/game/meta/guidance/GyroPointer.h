#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

class Rect;

/// An arrow on the screen that turns towards a thing in the world while that thing is out of view.
class GyroPointer : public Component {
public:
    Handle<Object> target;
    /// Kept at the target's screen point.
    Handle<Rect> targetRect;
    Handle<Object> uiArrow;
    /// Points to the right before it is turned.
    Handle<Rect> gyro;

private:
    void Update() override;
};

}  // namespace brumvale
