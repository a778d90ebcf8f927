#include "engine/Engine.h"

namespace brumvale {

Engine::Engine(Platform& platform, const EngineOptions& options)
    : platform_(platform), log_(options.printLog), random_(options.seed) {}

void Engine::Tick(float realSeconds) {
    time_.BeginFrame(realSeconds);
    mainThread_.RunPosted();

    scene_.RunPendingStarts();
    time_.RunPhysicsSteps([&] { scene_.FixedUpdate(); });

    scene_.Update();
    routines_.Update();
    delayedCalls_.Update();

    cameraDirector_.Update();
    scene_.LateUpdate();

    scene_.EndFrame();
}

}  // namespace brumvale
