#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace brumvale {

// Dates are stored in one fixed form, so that a change of the device's language cannot lose them.

using LocalTime = std::chrono::local_seconds;

/// "2025-06-02".
std::string DayText(LocalTime time);

/// Stores "2025-06-02 09:05:00" as a preference.
void StoreDate(std::string_view key, LocalTime time);
/// A date that cannot be read counts as absent.
std::optional<LocalTime> LoadDate(std::string_view key);

}  // namespace brumvale
