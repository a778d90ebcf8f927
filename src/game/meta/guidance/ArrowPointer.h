#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class VirtualCamera;

/// The pointer beside the player that turns to the current arrow while that is off screen, and the navigate button's
/// look at it.
class ArrowPointer : public Component {
public:
    void NavigateToCurrentTarget();
    void NavigateToCurrentTargetInStart();

    Wired<Object> arrow;
    float rotationSpeed = 5;
    Wired<VirtualCamera> navigateCam;
    Wired<Object> navigateButton;
    /// What `navigateCam` is aimed at.
    Wired<Object> navigateObject;

private:
    void Update() override;

    void NavigateStart();
    bool Navigate(float hold);
    Routine LookAway(float hold);
    void TurnToTarget() const;

    Wired<Object> targetPoint;
    bool show = true;
    bool navigating = false;
};

}  // namespace brumvale
