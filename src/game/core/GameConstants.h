#pragma once

#include <string_view>

#include "engine/storage/Preferences.h"

namespace brumvale {

/// Preferences that more than one component reads or writes.
namespace GameConstants {

inline constexpr std::string_view kRated = "RateUs";

// The first three steps of the tutorial are stored under their objective lines.
inline constexpr std::string_view kPickDonut = "Pick up the donut";
inline constexpr std::string_view kDropDonut = "Drop it on the counter";
inline constexpr std::string_view kSellDonut = "Sell donut";

inline int LoadInt(std::string_view key, int defaultValue) {
    return Prefs().GetInt(key, defaultValue);
}

/// Reaches the file at the end of the frame, together with whatever paid for it.
inline void SaveInt(std::string_view key, int value) {
    Prefs().SetInt(key, value);
}

/// One-time steps are stored as 1 once they are done.
inline bool IsDone(std::string_view key) {
    return Prefs().GetInt(key) == 1;
}

inline void MarkDone(std::string_view key) {
    Prefs().SetInt(key, 1);
}

}  // namespace GameConstants

}  // namespace brumvale
