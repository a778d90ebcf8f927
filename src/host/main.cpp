/*
 * Runs the game from start to quit, and turns an exception into a line on stderr and a failing
 * exit code. Each frame waits its turn, takes window events, advances the game, passes on its
 * sounds and then draws.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fmt/format.h>
#include <random>
#include <utility>

#include "host/app/Application.h"
#include "host/app/CacheFolder.h"
#include "host/app/FolderLock.h"
#include "host/audio/Mixer.h"
#include "host/render/Renderer.h"
#include "host/window/FramePacer.h"
#include "host/window/WindowEvents.h"

namespace brumvale {
namespace {

void Play() {
    const std::filesystem::path folder = Window::DataFolder();
    // Taken before the settings are read, and released after everything declared below it is gone.
    const FolderLock lock(folder);
    const Window window;
    Platform platform = MakePlatform(folder, SystemDesktop());
    platform.device.appFolder = CacheFolder();
    // The device must be complete by now, because the platform is moved into the application next.
    window.Describe(platform.device);

    Application application(std::move(platform), {.seed = std::random_device{}(), .printLog = true});
    Renderer renderer(Renderer::SuitableQuality());
    Mixer mixer;
    FramePacer pacer;

    const Device& device = Outside().device;
    for (bool shown = false; !device.quitRequested;) {
        const float seconds = pacer.WaitForNextFrame(device.targetFrameRate);
        PumpEvents(window);
        application.Tick(seconds);
        mixer.Update();
        // In the background the game still ticks and sounds, but nothing is drawn.
        if (device.inBackground) continue;

        renderer.Draw().CopyTo(0);
        window.Present();
        if (!std::exchange(shown, true)) Log::Info("The first picture is up");
    }
}

}  // namespace
}  // namespace brumvale

int main() {
    try {
        brumvale::Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "brumvale: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
