#pragma once

#include <span>
#include <string_view>

namespace brumvale {

/// What a preference of the game holds, as its readers ask for it.
enum class PreferenceKind { Int, Float, String };

struct PreferenceKey {
    std::string_view name;
    PreferenceKind kind;
};

/// Every key that the game reads or writes through the preferences, with what it holds. A key that is not here is not
/// the game's: an older preferences file's keys are taken over only when they are here.
std::span<const PreferenceKey> PreferenceKeys();

/// The key of that name, or nothing.
const PreferenceKey* FindPreferenceKey(std::string_view name);

}  // namespace brumvale
