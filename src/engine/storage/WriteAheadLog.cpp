#include "engine/storage/WriteAheadLog.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>
#include <sqlite3.h>
#include <utility>

namespace brumvale {
namespace {

/// The size the log is cut back to after it has been copied.
constexpr int kLogBytes = 1 << 20;
/// Commits of a long log after which a checkpointer that could not start is tried again: a second or so of play.
constexpr int kCommitsBeforeStartingAgain = 50;

}  // namespace

WriteAheadLog::WriteAheadLog(Connection& connection, const LogLimits& limits)
    : connection_(connection), limits_(limits) {}

WriteAheadLog::~WriteAheadLog() {
    checkpointer_.reset();
    if (on_) sqlite3_wal_hook(connection_.Handle(), nullptr, nullptr);
}

void WriteAheadLog::BeforeWriting() {
    if (on_ || !connection_.Idle()) return;
    try {
        connection_.Exec(
            fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = {}; PRAGMA journal_size_limit = {}",
                        Synchronous(), kLogBytes));
    } catch (const SQLite::Exception&) {
        // A file that can only be read is still read. Its writes fail in turn, and their callers say so.
        return;
    }
    on_ = true;
    // In place of SQLite's own copy of a long log back into the file, which a commit would wait for.
    sqlite3_wal_hook(connection_.Handle(), &WriteAheadLog::Grew, this);
    StartCheckpointer();
}

void WriteAheadLog::SyncCommits(bool on) {
    syncCommits_ = on;
    if (on_) connection_.Exec(fmt::format("PRAGMA synchronous = {}", Synchronous()));
}

bool WriteAheadLog::Full() {
    return checkpointer_ && pages_ >= limits_.most && !checkpointer_->Idle();
}

void WriteAheadLog::WaitUntilRoom(BusyPolicy::Clock::time_point deadline) {
    if (Full()) checkpointer_->WaitUntilIdle(deadline);
}

void WriteAheadLog::Shrink() {
    if (!on_) return;
    // Tried again after the next failure.
    sqlite3_wal_checkpoint_v2(connection_.Handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

int WriteAheadLog::Grew(void* log, sqlite3*, const char* name, int pages) {
    static_cast<WriteAheadLog*>(log)->Grew(name, pages);
    return SQLITE_OK;
}

void WriteAheadLog::Grew(const char* name, int pages) {
    pages_ = pages;
    if (pages < limits_.most) saidTooLong_ = false;
    if (pages >= 2 * limits_.most && !std::exchange(saidTooLong_, true)) {
        news_.push_back(
            fmt::format("holds a log of {} pages that cannot be copied back: another program that reads the "
                        "file keeps it so, and it grows until that program stops reading",
                        pages));
    }
    if (pages < limits_.copyFrom) return;
    if (!checkpointer_ && --untilStartAgain_ <= 0) StartCheckpointer();
    if (checkpointer_) {
        checkpointer_->Request();
    } else if (pages >= limits_.most) {
        // Without a thread of its own the log is copied here, as SQLite would; passive, so it waits for no one.
        sqlite3_wal_checkpoint_v2(connection_.Handle(), name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

void WriteAheadLog::StartCheckpointer() {
    try {
        checkpointer_ = std::make_unique<Checkpointer>(connection_.File());
        if (std::exchange(startFailure_, std::nullopt))
            news_.emplace_back("copies its log back on a thread of its own again");
    } catch (const std::exception& error) {
        untilStartAgain_ = kCommitsBeforeStartingAgain;
        if (startFailure_ == error.what()) return;
        startFailure_ = error.what();
        news_.push_back(
            fmt::format("cannot copy its log back on a thread of its own ({}); it tries again as the log "
                        "grows, and copies it meanwhile as it saves",
                        error.what()));
    }
}

std::vector<std::string> WriteAheadLog::TakeNews() {
    std::vector<std::string> news = std::exchange(news_, {});
    if (checkpointer_) std::ranges::move(checkpointer_->TakeNews(), std::back_inserter(news));
    return news;
}

}  // namespace brumvale
