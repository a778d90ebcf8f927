#pragma once

#include <chrono>
#include <optional>

struct sqlite3;

namespace brumvale {

/// How often, and how long in all, a thread was held up in the storage code: by a file that another connection kept
/// busy, or by the checkpointer's thread. Kept for each thread apart, so that the frame's own can be told.
struct Waits {
    int count = 0;
    std::chrono::nanoseconds time{};

    /// The calling thread's, since it started.
    static const Waits& OfThisThread();
};

/// Counts its own life as one wait of the calling thread.
class Waiting {
public:
    Waiting();
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

private:
    std::chrono::steady_clock::time_point start_;
};

/// A connection's answer to a file that another connection keeps busy: fail at once, or retry for a while. Every
/// pause between tries is counted as a wait of the thread that made it.
class BusyPolicy {
public:
    using Clock = std::chrono::steady_clock;

    explicit BusyPolicy(sqlite3* database);
    BusyPolicy(const BusyPolicy&) = delete;
    BusyPolicy& operator=(const BusyPolicy&) = delete;

    /// A busy file fails the call at once.
    void FailAtOnce() { until_.reset(); }
    /// A busy file is retried until `deadline`, by every call until then together.
    void RetryUntil(Clock::time_point deadline) { until_ = deadline; }

private:
    static int Retry(void* policy, int tries);

    std::optional<Clock::time_point> until_;
};

}  // namespace brumvale
