#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

class VirtualCamera;

/// The pointer beside the player that turns to the current arrow while that is off screen, and the navigate button's
/// look at it.
class ArrowPointer : public Component {
public:
    void NavigateToCurrentTarget();
    void NavigateToCurrentTargetInStart();

    Handle<Object> arrow;
    float rotationSpeed = 5;
    Handle<VirtualCamera> navigateCam;
    Handle<Object> navigateButton;
    /// What `navigateCam` is aimed at.
    Handle<Object> navigateObject;

private:
    void Update() override;

    void NavigateStart();
    bool Navigate(float hold);
    Routine LookAway(float hold);
    void TurnToTarget() const;

    Handle<Object> targetPoint;
    bool show = true;
    bool navigating = false;
};

}  // namespace brumvale
