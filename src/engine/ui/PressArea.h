#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerTarget.h"

namespace brumvale {

/// Tells of presses and releases in its box. Without listeners it just keeps presses from what lies behind it.
class PressArea : public PointerTarget {
public:
    void OnPress(Vec2 /*point*/) override { onPress.Raise(); }
    void OnRelease(bool /*inside*/) override { onRelease.Raise(); }

    Event<> onPress;
    Event<> onRelease;
};

}  // namespace brumvale
