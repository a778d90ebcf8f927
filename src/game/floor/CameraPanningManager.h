#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class VirtualCamera;

/// Shows another camera for a while, with the controls put away, and comes back to the player.
class CameraPanningManager : public Component {
public:
    static inline Handle<CameraPanningManager> instance;
    /// What a pan gives the camera that it shows, the player's included once it comes back.
    static constexpr int kShownPriority = 21;

    void TriggerCameraTransition(VirtualCamera& targetCamera, float transitionDuration);

    /// The pan itself: it leaves after `delay` seconds and stays away for `hold`.
    Routine Pan(Handle<VirtualCamera> targetCamera, float delay, float hold);

    /// The touch controls and the navigate button.
    void ShowControls(bool shown) const;

    Wired<VirtualCamera> playerCamera;
    Wired<Object> navigateButton;
    float defaultTransitionDuration = 2;

private:
    void Awake() override;
};

}  // namespace brumvale
