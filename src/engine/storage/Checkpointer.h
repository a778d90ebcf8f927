#pragma once

#include <SQLiteCpp/Database.h>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace brumvale {

/// Copies what a file's write-ahead log holds back into the file, on a thread of its own: the copy waits for the disk
/// twice, which would hold up the frame that happened to make the log long. It has a connection of its own, as SQLite
/// wants one to a thread, and it never keeps a writer waiting.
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

private:
    void Serve(const std::stop_token& stop);

    SQLite::Database database_;
    std::mutex mutex_;
    std::condition_variable_any asked_;
    bool due_ = false;
    /// Last, so that it starts when the rest is made and stops before any of it goes.
    std::jthread thread_;
};

}  // namespace brumvale
