/*
 * Formats amounts of money and countdowns as short display text.
 */
#include "game/core/NumberText.h"

#include <algorithm>
#include <fmt/format.h>

namespace brumvale {

std::string ShortMoneyText(int amount, int firstShortened) {
    constexpr int kThousand = 1'000;
    constexpr int kMillion = 1'000'000;
    constexpr int kBillion = 1'000'000'000;
    const auto in = [amount](int unit, char letter) {
        return fmt::format("{:.1f}{}", static_cast<float>(amount) / static_cast<float>(unit), letter);
    };
    // The largest unit is tried first, so 2,000,000 becomes "2.0M" and never reaches the K branch.
    if (amount > kBillion) return in(kBillion, 'B');
    if (amount >= kMillion) return in(kMillion, 'M');
    if (amount >= firstShortened) return in(kThousand, 'K');
    return std::to_string(amount);
}

std::string CountdownText(float seconds) {
    constexpr int kMinute = 60;
    // Fractions are cut off, so 65.9 seconds shows "01:05"; there is no hours field, and 3600
    // shows "60:00".
    const int whole = static_cast<int>(std::max(seconds, 0.0f));
    return fmt::format("{:02}:{:02}", whole / kMinute, whole % kMinute);
}

}  // namespace brumvale
