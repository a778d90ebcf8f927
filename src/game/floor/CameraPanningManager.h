#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

class VirtualCamera;

/// Shows another camera for a while, with the controls put away, and comes back to the player.
class CameraPanningManager : public Component {
public:
    static inline Handle<CameraPanningManager> instance;

    void TriggerCameraTransition(VirtualCamera& targetCamera, float transitionDuration);

    /// The pan itself: it leaves after `delay` seconds and stays away for `hold`.
    Routine Pan(Handle<VirtualCamera> targetCamera, float delay, float hold);

    /// The touch controls and the navigate button.
    void ShowControls(bool shown) const;

    Handle<VirtualCamera> playerCamera;
    Handle<Object> navigateButton;
    float defaultTransitionDuration = 2;

private:
    void Awake() override;
};

}  // namespace brumvale
