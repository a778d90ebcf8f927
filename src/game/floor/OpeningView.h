#pragma once

#include "engine/physics/ThirdPersonController.h"
#include "engine/scene/Wired.h"

namespace brumvale {

/// On the camera that shows the shop's front when the game opens. It holds that view until the player first moves, and
/// then switches the camera off, so that the view glides over to the one that follows him.
class OpeningView : public Component {
public:
    void Update() override {
        if (movement->moveInput != Vec2(0)) Owner().SetActive(false);
    }

    Wired<ThirdPersonController> movement;
};

}  // namespace brumvale
