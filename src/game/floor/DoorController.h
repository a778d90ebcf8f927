#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

/// A hinged door that swings open for the player and closes behind him.
class DoorController : public Component {
public:
    enum class DoorState { Closed, Opening, Open, Closing };
    enum class OpenDirection { Push, Pull };

    OpenDirection outsideOpenDirection = OpenDirection::Pull;
    // World yaws, and degrees a second.
    float openAngle = 90;
    float closeAngle = 0;
    float openSpeed = 90;

private:
    void OnTriggerEnter(Object& other) override;
    void OnTriggerExit(Object& other) override;
    void FixedUpdate() override;
    void Update() override;

    DoorState currentState = DoorState::Closed;
    float targetAngle = 0;
    bool automaticClose = false;
};

}  // namespace brumvale
