#pragma once

#include <SQLiteCpp/Database.h>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/storage/Waits.h"

namespace brumvale {

/// Copies what a file's write-ahead log holds back into the file, on a thread of its own: the copy waits for the disk
/// twice, which would hold up the frame that happened to make the log long. Then it starts the log afresh, which waits
/// for the disk once more. It has a connection of its own, as SQLite wants one to a thread, and it keeps no other
/// writer waiting: one that comes while it starts the log finds the file busy.
class Checkpointer {
public:
    /// How long a write may wait for another connection's to end: far longer than any write takes.
    static constexpr int kWaitForWriterMs = 5000;

    /// Opens its connection to `file`, which is in write-ahead mode. Throws when that cannot be done.
    explicit Checkpointer(const std::filesystem::path& file);
    /// Makes a copy that was asked for and not yet begun, then stops.
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    /// Asks for a copy, and returns at once. Asks made before the copy begins are one.
    void Request();
    /// Waits until no copy is asked for or under way.
    void Wait();

private:
    void Serve(const std::stop_token& stop);
    void Copy();

    SQLite::Database database_;
    BusyPolicy busy_{database_.getHandle()};
    std::mutex mutex_;
    std::condition_variable_any asked_;
    std::condition_variable idle_;
    bool due_ = false;
    bool copying_ = false;
    /// Last, so that it starts when the rest is made and stops before any of it goes.
    std::jthread thread_;
};

}  // namespace brumvale
