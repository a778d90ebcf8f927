#pragma once

#include "engine/scene/Component.h"

namespace brumvale {

/// Someone the player deals with by standing next to them: a customer on the phone, an employee.
class RadialTrigger : public Component {
public:
    /// The player has come near.
    virtual void OnRadial() = 0;
    /// The player has stayed for another physics step.
    virtual void StartTimer() = 0;
    /// The player has left.
    virtual void OffRadial() = 0;
};

}  // namespace brumvale
