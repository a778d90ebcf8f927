#pragma once

#include <filesystem>

#include "host/services/Desktop.h"
#include "platform/Platform.h"

namespace brumvale {

/// The platform that platform.toml asks for, keeping its files in `dataFolder`, which serves as the application's
/// folder too until the caller names another. Making it only reads the settings; it throws when they are bad, naming
/// the file and the key.
Platform MakePlatform(const std::filesystem::path& dataFolder, Desktop desktop = {});

}  // namespace brumvale
