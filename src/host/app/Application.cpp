#include "host/app/Application.h"

#include "content/MainScene.h"

namespace brumvale {

Application::Application(Platform platform, const EngineOptions& options)
    : platform_(std::move(platform)), engine_(platform_, options) {
    Scene::Current().Load(BuildMainScene);
}

Platform MakePlatform(const std::filesystem::path& dataFolder) {
    return {.device = {.dataFolder = dataFolder, .assetsFolder = BRUMVALE_ASSETS}};
}

}  // namespace brumvale
