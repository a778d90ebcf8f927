#pragma once

#include "platform/Clock.h"

namespace brumvale {

/// The machine's clock, in its time zone.
class SystemClock : public Clock {
public:
    std::chrono::local_seconds Now() const override;
};

}  // namespace brumvale
