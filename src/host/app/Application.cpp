/*
 * Moves the platform into its member, builds the engine on that member and then loads the main
 * scene, so platform_ must stay declared before engine_.
 */
#include "host/app/Application.h"

#include "content/MainScene.h"

namespace brumvale {

Application::Application(Platform platform, const EngineOptions& options)
    : platform_(std::move(platform)), engine_(platform_, options) {
    Scene::Current().Load(BuildMainScene);
}

}  // namespace brumvale
