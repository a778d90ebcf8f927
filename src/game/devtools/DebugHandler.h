#pragma once

#include "engine/ui/PointerTarget.h"

namespace brumvale {

class DebugManager;

/// A hidden spot that opens the log console when it is held long enough, even while the game is paused.
class DebugHandler : public PointerTarget {
public:
    void OnPress(Vec2 /*point*/) override { SetPressed(true); }
    void OnRelease(bool /*inside*/) override { SetPressed(false); }
    /// A thumb that moves is walking, not asking for the console.
    bool PassesDragsOn() const override { return true; }

    void Awake() override;
    void Update() override;

private:
    void SetPressed(bool pressed);

    Handle<DebugManager> _debugManager;
    bool _isPressed = false;
    float _pressDuration = 0;
};

}  // namespace brumvale
