/*
 * Times a press in real seconds and starts debugging once it reaches the manager's HoldDuration.
 */
#include "game/devtools/DebugHandler.h"

#include "engine/timing/Time.h"
#include "game/devtools/DebugManager.h"

namespace brumvale {

void DebugHandler::Awake() {
    _debugManager = Owner().GetInParents<DebugManager>();
}

void DebugHandler::SetPressed(bool pressed) {
    _isPressed = pressed;
    // Each press starts from zero, so short taps do not add up.
    _pressDuration = 0;
}

void DebugHandler::Update() {
    if (!_isPressed || _debugManager->IsDebugging()) return;
    _pressDuration += Time::RealDelta();
    if (Time::Reached(_pressDuration, _debugManager->HoldDuration)) _debugManager->BeginDebugging();
}

}  // namespace brumvale
