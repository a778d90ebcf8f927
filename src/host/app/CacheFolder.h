#pragma once

#include <filesystem>

namespace brumvale {

/// The user's cache folder for the game, which stands on a desktop for the folder an installed app is given as its
/// own: under $XDG_CACHE_HOME, or ~/.cache where that is unset or not absolute. It is made if it can be; where it
/// cannot, or there is no home to put it in (then it is empty), what is written there fails and says so.
std::filesystem::path CacheFolder();

}  // namespace brumvale
