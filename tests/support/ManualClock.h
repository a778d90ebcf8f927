#pragma once

#include "platform/Clock.h"

namespace brumvale {

/// A wall clock that stands still until a test sets it.
class ManualClock : public Clock {
public:
    std::chrono::local_seconds Now() const override { return now; }

    std::chrono::local_seconds now = std::chrono::local_days(std::chrono::year(2025) / 6 / 2) + std::chrono::hours(9);
};

}  // namespace brumvale
