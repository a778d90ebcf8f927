/*
 * Answers SQLite's busy callback with pauses of at most 2 ms until the policy's deadline, and adds
 * each pause to the calling thread's own tally.
 */
#include "engine/storage/Waits.h"

#include <algorithm>
#include <sqlite3.h>
#include <thread>

namespace brumvale {
namespace {

thread_local Waits threadWaits;

/// Short, so that a file freed by another program is written to soon after.
constexpr auto kPause = std::chrono::milliseconds(2);

}  // namespace

const Waits& Waits::OfThisThread() {
    return threadWaits;
}

Waiting::Waiting() : start_(std::chrono::steady_clock::now()) {}

Waiting::~Waiting() {
    ++threadWaits.count;
    threadWaits.time += std::chrono::steady_clock::now() - start_;
}

BusyPolicy::BusyPolicy(sqlite3* database) {
    // SQLite keeps this bare pointer, so the policy must stay alive at this address while the
    // connection can still call it.
    sqlite3_busy_handler(database, &BusyPolicy::Retry, this);
}

int BusyPolicy::Retry(void* policy, int) {
    const auto& until = static_cast<BusyPolicy*>(policy)->until_;
    const Clock::time_point now = Clock::now();
    if (!until || now >= *until) return 0;
    const Waiting waiting;
    // With 0.5 ms left it asks for 0.5 ms, not 2.
    std::this_thread::sleep_for(std::min<Clock::duration>(kPause, *until - now));
    return 1;
}

}  // namespace brumvale
