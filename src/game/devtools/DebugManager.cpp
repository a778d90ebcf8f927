/*
 * Sets the log and console at startup from the chosen behaviour and the kind of build;
 * BeginDebugging can still open them later.
 */
#include "game/devtools/DebugManager.h"

#include "engine/core/Log.h"
#include "engine/core/Outside.h"

namespace brumvale {

void DebugManager::Awake() {
    const bool normal = _behaviour == Behaviour::Normal;
    if (_behaviour == Behaviour::Development || (normal && Outside().device.developmentBuild)) {
        BeginDebugging();
    } else {
        Log::Current().enabled = !normal;
    }
}

void DebugManager::BeginDebugging() {
    // Without a console prefab the log is still switched on.
    if (_debugConsole) _debugConsole.Instantiate();
    Log::Current().enabled = true;
    debugging = true;
}

}  // namespace brumvale
