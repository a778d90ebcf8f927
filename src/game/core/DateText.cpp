/*
 * Writes local times as fixed-form text in the preferences and reads them back. The format in
 * `DateText` and the pattern in `LoadDate` must change together, since loading formats the result
 * again and compares it with the stored text.
 */
#include "game/core/DateText.h"

#include <cstdio>
#include <fmt/core.h>

#include "engine/storage/Preferences.h"

namespace brumvale {
namespace {

using namespace std::chrono;

std::string DateText(LocalTime time) {
    const hh_mm_ss clock(time - floor<days>(time));
    return fmt::format("{} {:02}:{:02}:{:02}", DayText(time), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

}  // namespace

std::string DayText(LocalTime time) {
    const year_month_day date(floor<days>(time));
    return fmt::format("{:04}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

void StoreDate(std::string_view key, LocalTime time) {
    Prefs().SetString(key, DateText(time));
}

std::optional<LocalTime> LoadDate(std::string_view key) {
    const std::string text = Prefs().GetString(key);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) != 6) return {};
    const year_month_day date = year(y) / mo / d;
    if (!date.ok()) return {};

    const LocalTime time = local_days(date) + hours(h) + minutes(mi) + seconds(s);
    // Catches what the scan lets through: "2025-06-02 25:00:00" would roll over to 01:00 on the
    // next day, and "2025-6-2" lacks its zeros.
    if (DateText(time) != text) return {};
    return time;
}

}  // namespace brumvale
