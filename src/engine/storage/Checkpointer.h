#pragma once

#include <SQLiteCpp/Database.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/Waits.h"

namespace brumvale {

/// Copies what a file's write-ahead log holds back into the file, on a thread of its own: the copy waits for the disk
/// twice, which would hold up the frame that happened to make the log long. Then it starts the log afresh, which waits
/// for the disk once more. It has a connection of its own, as SQLite wants one to a thread. It never waits for another
/// connection, nor keeps one waiting: a writer that comes while it starts the log finds the file busy, and it finds
/// the file busy when another writer holds it, and leaves the log to be started afresh by the next copy or commit.
class Checkpointer {
public:
    /// Opens its connection to `file`, which is in write-ahead mode. Throws when that cannot be done.
    explicit Checkpointer(const std::filesystem::path& file);
    /// Makes a copy that was asked for and not yet begun, then stops.
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    /// Asks for a copy, and returns at once. Asks made before the copy begins are one.
    void Request();
    /// No copy is asked for or under way.
    bool Idle();
    /// Waits until it is idle, or until `deadline`.
    void WaitUntilIdle(std::chrono::steady_clock::time_point deadline);
    /// Changes each time this thread takes the file's write lock for a write of its own and gives it up, and is odd
    /// while it asks for it or holds it: a writer that found the file busy, and sees it change or odd, may have met
    /// this one.
    std::uint32_t OwnWrites() const { return ownWrites_; }
    /// What went wrong since the last ask, each kind of failure once until a copy succeeds again.
    std::vector<std::string> TakeNews();

private:
    /// `Idle`, with the mutex held.
    bool IdleLocked() const { return !due_ && !copying_; }
    void Serve(const std::stop_token& stop);
    void Copy();
    /// Keeps what went wrong to be told, unless a failure of its kind was told already.
    void Tell(int kind, std::string what);

    SQLite::Database database_;
    BusyPolicy busy_{database_.getHandle()};
    std::atomic<std::uint32_t> ownWrites_ = 0;
    std::mutex mutex_;
    std::condition_variable_any asked_;
    std::condition_variable idle_;
    bool due_ = false;
    bool copying_ = false;
    std::set<int> told_;
    std::vector<std::string> news_;
    /// Last, so that it starts when the rest is made and stops before any of it goes.
    std::jthread thread_;
};

}  // namespace brumvale
