#include "engine/storage/Checkpointer.h"

#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>
#include <stdexcept>
#include <string>

namespace brumvale {

Checkpointer::Checkpointer(const std::filesystem::path& file)
    : database_(file.string(), SQLite::OPEN_READWRITE), thread_([this](const std::stop_token& stop) { Serve(stop); }) {
    // Read now: a connection that has read nothing yet takes the file for one without a log, and copies nothing.
    if (database_.execAndGet("PRAGMA journal_mode").getString() != "wal")
        throw std::runtime_error(file.string() + " keeps no write-ahead log");
}

Checkpointer::~Checkpointer() {
    const Waiting waiting;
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

void Checkpointer::Wait() {
    const Waiting waiting;
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !due_ && !copying_; });
}

void Checkpointer::Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (asked_.wait(lock, stop, [this] { return due_; })) {
        due_ = false;
        copying_ = true;
        lock.unlock();
        Copy();
        lock.lock();
        copying_ = false;
        idle_.notify_all();
    }
}

void Checkpointer::Copy() {
    // Passive: it copies what no reader still needs and never waits for a writer. A copy that fails, as on a full disk,
    // leaves the log whole; the next ask, or the last connection to close, copies it.
    int logged = 0;
    int copied = 0;
    const int copy =
        sqlite3_wal_checkpoint_v2(database_.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
    if (copy != SQLITE_OK || logged <= 0 || copied < logged) return;
    // With the whole log in the file, the next commit starts the log afresh, and waits for the disk to hold its new
    // beginning before it goes on. That commit is made here, and rewrites a number that nothing else uses as it stands.
    // A writer that comes meanwhile finds the file busy, waits for this, and tries again at once.
    busy_.RetryUntil(BusyPolicy::Clock::now() + std::chrono::milliseconds(kWaitForWriterMs));
    try {
        SQLite::Transaction restart(database_, SQLite::TransactionBehavior::IMMEDIATE);
        const int version = database_.execAndGet("PRAGMA user_version").getInt();
        database_.exec("PRAGMA user_version = " + std::to_string(version));
        restart.commit();
    } catch (const SQLite::Exception&) {
        // A file that can only be read, or a full disk: the next commit of the game starts the log afresh.
    }
}

}  // namespace brumvale
