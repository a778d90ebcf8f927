#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brumvale {

/// What the game knows about the machine it runs on, and what it asks of the program around it.
struct Device {
    std::filesystem::path dataFolder;    ///< Writable; holds the save, the preferences and the logs.
    std::filesystem::path assetsFolder;  ///< Read-only; holds the tuning and the shaders.
    /// The application's own folder, for its developers' reports, apart from the player's files. An installed app may
    /// not write to it.
    std::filesystem::path appFolder;
    int memoryMb = 8192;
    int refreshRate = 60;
    bool developmentBuild = false;
    bool inBackground = false;  ///< Written by the host while the window is out of sight.

    int targetFrameRate = 60;    ///< Written by the game, held by the host.
    bool quitRequested = false;  ///< Set by the game; the host ends after the frame.

    /// What the host found wrong before the engine ran, logged as warnings when it starts.
    std::vector<std::string> startWarnings;
};

}  // namespace brumvale
