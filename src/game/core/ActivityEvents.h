#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace brumvale {

/// Tells listeners when its object comes and goes.
class ActivityEvents : public Component {
public:
    Event<> onShown;
    Event<> onHidden;

private:
    void OnEnable() override { onShown.Raise(); }
    void OnDisable() override { onHidden.Raise(); }
};

}  // namespace brumvale
