/*
 * Adds the zone's offset to UTC seconds: 12:00 UTC with tm_gmtoff 3600 gives 13:00.
 */
#include "host/services/SystemClock.h"

#include <ctime>

namespace brumvale {

std::chrono::local_seconds SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::local_seconds(std::chrono::seconds(now + local.tm_gmtoff));
}

}  // namespace brumvale
