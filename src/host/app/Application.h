#pragma once

#include "engine/Engine.h"
#include "host/app/MakePlatform.h"

namespace brumvale {

/// The whole game without a window: a platform, the engine and the main scene. The desktop program, the playtest bot
/// and the whole-game tests all run one of these.
class Application {
public:
    /// Throws when a tuning or settings file is bad; the message names the file and the key.
    Application(Platform platform, const EngineOptions& options);

    void Tick(float realSeconds) { engine_.Tick(realSeconds); }

private:
    Platform platform_;
    Engine engine_;
};

}  // namespace brumvale
