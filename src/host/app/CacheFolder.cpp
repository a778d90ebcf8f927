/*
 * Picks a cache root from the environment, adds the game's own folder and tries to make it.
 */
#include "host/app/CacheFolder.h"

#include <cstdlib>
#include <system_error>

namespace brumvale {
namespace {

// An unset, empty or relative value gives an empty path, which the caller takes as a cue to try
// the next choice.
std::filesystem::path AbsoluteFrom(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path CacheFolder() {
    std::filesystem::path root = AbsoluteFrom("XDG_CACHE_HOME");
    if (root.empty()) {
        const std::filesystem::path home = AbsoluteFrom("HOME");
        if (home.empty()) return {};
        root = home / ".cache";
    }
    const std::filesystem::path folder = root / "brumvale";
    std::error_code failure;
    // The error code keeps a failure from throwing, and the path is returned either way.
    std::filesystem::create_directories(folder, failure);
    return folder;
}

}  // namespace brumvale
