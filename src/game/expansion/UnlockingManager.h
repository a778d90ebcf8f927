#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

/// Starts the chain of purchases by showing its first link.
class UnlockingManager : public Component {
public:
    Handles<Object> _unlockingManager;

private:
    void Awake() override { _unlockingManager.at(0)->SetActive(true); }
};

}  // namespace brumvale
