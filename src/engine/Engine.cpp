/*
 * Runs a frame in a fixed order: input and interface, pending starts, physics steps, updates, then
 * camera and billboards, and last the save file.
 */
#include "engine/Engine.h"

namespace brumvale {

// Members are built in the order the header declares them, which puts `saveFile_` before the
// `preferences_` that take it.
Engine::Engine(Platform& platform, const EngineOptions& options)
    : platform_(platform),
      log_(options.printLog),
      random_(options.seed),
      saveFile_(platform.device.dataFolder),
      preferences_(saveFile_) {}

void Engine::Tick(float realSeconds) {
    // In the first frame, so that whoever follows the log has had the time to subscribe.
    if (Time::Frame() == 0) {
        for (const std::string& warning : platform_.platform.device.startWarnings) Log::Warning("{}", warning);
    }
    time_.BeginFrame(realSeconds);
    physics_.HoldExits();
    mainThread_.RunPosted();
    input_.BeginFrame();
    ui_.Update();

    scene_.RunPendingStarts();
    time_.RunPhysicsSteps([&] {
        scene_.FixedUpdate();
        physics_.Step();
    });

    scene_.Update();
    routines_.Update();
    delayedCalls_.Update();
    agents_.Update();
    tweens_.Update();
    animators_.Update();

    // After everything above has moved, so the camera follows this frame's positions.
    cameraDirector_.Update();
    scene_.LateUpdate();
    ui_.PlaceBillboards();

    physics_.ReleaseExits();
    scene_.EndFrame();
    saveFile_.Flush();
}

}  // namespace brumvale
