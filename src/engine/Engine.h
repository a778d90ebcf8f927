#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/camera/CameraDirector.h"
#include "engine/core/Log.h"
#include "engine/core/Outside.h"
#include "engine/core/Random.h"
#include "engine/graphics/Drawable.h"
#include "engine/input/Input.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "engine/timing/MainThread.h"
#include "engine/timing/Routines.h"
#include "engine/timing/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"

namespace brumvale {

struct EngineOptions {
    std::uint64_t seed = 1;
    bool printLog = false;
};

/// Owns the systems and runs them, a frame at a time. Components reach a system through its `Current()`.
class Engine {
public:
    Engine(Platform& platform, const EngineOptions& options);

    /// Runs one frame that took `realSeconds`.
    void Tick(float realSeconds);

private:
    PlatformLink platform_;
    Log log_;
    Random random_;
    Time time_;
    MainThread mainThread_;
    SaveFile saveFile_;
    Preferences preferences_;

    Routines routines_;
    DelayedCalls delayedCalls_;
    Physics physics_;
    Stage<PathAgent> agents_;
    Tweens tweens_;
    Stage<Animator> animators_;
    Audio audio_;
    Drawables drawables_;
    Camera camera_;
    CameraDirector cameraDirector_;
    Input input_;
    Ui ui_;

    /// Last, so that its components can still reach every system while they are destroyed.
    Scene scene_;
};

}  // namespace brumvale
