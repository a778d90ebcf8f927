#pragma once

#include <filesystem>
#include <string_view>

namespace brumvale {

class SaveFile;

/// Where an older game kept its preferences, in the data folder, before they moved into the save file.
inline constexpr std::string_view kOldPreferencesFile = "preferences.json";
/// Set in the same commit as the keys taken over from it: the old file is done with.
inline constexpr std::string_view kOldPreferencesTakenOver = "oldPreferencesTakenOver";

/// Takes the game's keys over from the old preferences file in `folder` into `save`, all in one commit that reaches
/// the disk before the old file is renamed, so that a kill or a power cut at any moment leaves either all of them in
/// the save or the old file where it was, to be taken over again at the next start. Keys that the save holds already
/// win; a save made anew is a new game and takes over only the settings. Called at the start, before anything reads a
/// key, and again when a save that could not be opened then opens.
void ImportOldPreferences(SaveFile& save, const std::filesystem::path& folder);

}  // namespace brumvale
