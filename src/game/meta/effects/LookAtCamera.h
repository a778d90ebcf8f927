#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Wired.h"

namespace brumvale {

/// Keeps objects turned, about the vertical, towards the player's camera.
class LookAtCamera : public Component {
public:
    Handles<Object> objectsToLookAt;

private:
    void Start() override;
    void Update() override;

    Wired<Object> target;
};

}  // namespace brumvale
