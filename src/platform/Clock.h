#pragma once

#include <chrono>

namespace brumvale {

/// The wall clock, injected so that a test can cross midnight.
class Clock {
public:
    virtual ~Clock() = default;

    /// The local date and time.
    virtual std::chrono::local_seconds Now() const = 0;
};

}  // namespace brumvale
