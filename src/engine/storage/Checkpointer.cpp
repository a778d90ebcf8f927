#include "engine/storage/Checkpointer.h"

#include <SQLiteCpp/Transaction.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <stdexcept>
#include <utility>

#include "engine/storage/Connection.h"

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

bool Checkpointer::Idle() {
    const std::lock_guard lock(mutex_);
    return IdleLocked();
}

void Checkpointer::WaitUntilIdle(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    if (IdleLocked()) return;
    const Waiting waiting;
    idle_.wait_until(lock, deadline, [this] { return IdleLocked(); });
}

std::vector<std::string> Checkpointer::TakeNews() {
    const std::lock_guard lock(mutex_);
    return std::exchange(news_, {});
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

void Checkpointer::Tell(int kind, std::string what) {
    const std::lock_guard lock(mutex_);
    if (told_.insert(kind).second) news_.push_back(std::move(what));
}

void Checkpointer::Copy() {
    // Passive: it copies what no reader still needs and never waits for a writer. A copy that fails, as on a full disk,
    // leaves the log whole; the next ask, or the last connection to close, copies it.
    int logged = 0;
    int copied = 0;
    const int copy =
        sqlite3_wal_checkpoint_v2(database_.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
    // Busy when another connection copies the log meanwhile, which does this one's work.
    if (copy == SQLITE_BUSY) return;
    if (copy != SQLITE_OK) {
        Tell(copy, fmt::format("cannot copy its log back ({}); it tries again as the log grows", sqlite3_errstr(copy)));
        return;
    }
    // Pages that a reader still needs stay in the log, to be copied by a next ask.
    if (logged <= 0 || copied < logged) return;
    // With the whole log in the file, the next commit starts the log afresh, and waits for the disk to hold its new
    // beginning before it goes on. That commit is made here, and rewrites a number that nothing else uses as it stands.
    // A writer that comes meanwhile finds the file busy and tries again in its next frame.
    // Odd from before the lock is asked for, so that a writer that meets this one before it is counted knows it.
    ++ownWrites_;
    try {
        SQLite::Transaction restart(database_, SQLite::TransactionBehavior::IMMEDIATE);
        const int version = database_.execAndGet("PRAGMA user_version").getInt();
        database_.exec("PRAGMA user_version = " + std::to_string(version));
        restart.commit();
        const std::lock_guard lock(mutex_);
        told_.clear();
    } catch (const SQLite::Exception& error) {
        // Another writer: it starts the log afresh itself, as the next commit of the game does. A file that can only
        // be read, or a full disk, is said once.
        if (!Connection::IsBusy(error))
            Tell(error.getErrorCode(), fmt::format("cannot start its log afresh ({})", error.what()));
    }
    ++ownWrites_;
}

}  // namespace brumvale
