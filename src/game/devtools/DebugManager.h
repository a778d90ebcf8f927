#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace brumvale {

/// Decides whether the log is on and whether the log console opens.
class DebugManager : public Component {
public:
    enum class Behaviour {
        Normal,       ///< The console in a development build, no log in any other.
        Release,      ///< The log without the console.
        Development,  ///< The console in every build.
    };

    /// Switches the log on and opens one more console.
    void BeginDebugging();
    bool IsDebugging() const { return debugging; }

    void Awake() override;

    Behaviour _behaviour = Behaviour::Normal;
    Prefab _debugConsole;
    float HoldDuration = 3;

private:
    bool debugging = false;
};

}  // namespace brumvale
