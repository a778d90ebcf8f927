#include "engine/storage/Checkpointer.h"

#include <sqlite3.h>
#include <stdexcept>

namespace brumvale {

Checkpointer::Checkpointer(const std::filesystem::path& file)
    : database_(file.string(), SQLite::OPEN_READWRITE), thread_([this](const std::stop_token& stop) { Serve(stop); }) {
    // Read now: a connection that has read nothing yet takes the file for one without a log, and copies nothing.
    if (database_.execAndGet("PRAGMA journal_mode").getString() != "wal")
        throw std::runtime_error(file.string() + " keeps no write-ahead log");
}

Checkpointer::~Checkpointer() {
    thread_.request_stop();
    thread_.join();
}

void Checkpointer::Request() {
    {
        const std::lock_guard lock(mutex_);
        due_ = true;
    }
    asked_.notify_one();
}

void Checkpointer::Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (asked_.wait(lock, stop, [this] { return due_; })) {
        due_ = false;
        lock.unlock();
        // Passive: it copies what no reader still needs and never waits for a writer. A copy that fails, as on a full
        // disk, leaves the log whole; the next ask, or the last connection to close, copies it.
        sqlite3_wal_checkpoint_v2(database_.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
}

}  // namespace brumvale
