#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace brumvale {

/// Tells when its object has become active. On something that an area reveals, that is also after every restart.
class ActivationEvent : public Component {
public:
    Event<> onActivated;

private:
    void Start() override { onActivated.Raise(); }
};

}  // namespace brumvale
