#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

/// Someone in the daily race, and their score.
struct RaceEntry {
    static constexpr std::string_view kPlayerName = "You";

    std::string name;
    int score = 0;

    bool IsPlayer() const { return name == kPlayerName; }
};

/// Highest first; equal scores keep their order.
inline std::vector<RaceEntry> Ranked(std::vector<RaceEntry> entries) {
    std::ranges::stable_sort(entries, std::greater{}, &RaceEntry::score);
    return entries;
}

}  // namespace brumvale
