#pragma once

#include "game/customers/WalkingCustomer.h"

namespace brumvale {

/// A diner's trip to the toilets.
class NpcControllerForToilets : public WalkingCustomer {
public:
    /// Waiting in the toilets' line.
    bool havingPressure = false;

private:
    void OnTargetReached() override { Leave(); }
};

}  // namespace brumvale
