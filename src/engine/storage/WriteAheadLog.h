#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Checkpointer.h"
#include "engine/storage/Connection.h"
#include "engine/storage/LogLimits.h"

namespace brumvale {

/// A connection's write-ahead log. A commit is then one append, with no wait for the disk. The log is copied back into
/// the file on the checkpointer's thread as it grows, and started afresh, so that it never holds more of a small disk
/// than a few frames need. Nothing here waits for another connection.
class WriteAheadLog {
public:
    WriteAheadLog(Connection& connection, const LogLimits& limits);
    /// Stops the checkpointer first, so that the connection, closing last, copies what is left of the log.
    ~WriteAheadLog();
    WriteAheadLog(const WriteAheadLog&) = delete;
    WriteAheadLog& operator=(const WriteAheadLog&) = delete;

    /// Switches the file to the log before its first write, and not before: a file that is read and then refused
    /// stays as it was found. Called outside a transaction. A file that can only be read stays without.
    void BeforeWriting();
    void SetLimits(const LogLimits& limits) { limits_ = limits; }
    /// While on, a commit returns only once the disk holds it, so that a power cut cannot take it back; off, it is one
    /// append to the log, which only a kill cannot take back.
    void SyncCommits(bool on);
    /// The log is as long as it may be while the checkpointer is still copying it: a commit now would make it longer.
    bool Full();
    /// Waits until `deadline` at most for a copy under way, if the log is full.
    void WaitUntilRoom(BusyPolicy::Clock::time_point deadline);
    /// See `Checkpointer::OwnWrites`; 0 without a checkpointer.
    std::uint32_t OwnWrites() const { return checkpointer_ ? checkpointer_->OwnWrites() : 0; }
    /// After a failed write: copies the log into the file and empties it, so that the next try needs no more room than
    /// its own frame. On a full disk this frees what the log held; it fails harmlessly while another program holds the
    /// file.
    void Shrink();
    /// What went wrong with the log since this was last asked, each kind once, to be logged.
    std::vector<std::string> TakeNews();

private:
    static int Grew(void* log, sqlite3* database, const char* name, int pages);
    void Grew(const char* name, int pages);
    void StartCheckpointer();
    const char* Synchronous() const { return syncCommits_ ? "FULL" : "NORMAL"; }

    Connection& connection_;
    LogLimits limits_;
    bool on_ = false;
    bool syncCommits_ = false;
    /// Pages in the log after the last commit.
    int pages_ = 0;
    /// Commits of a long log until a checkpointer that could not start is tried again.
    int untilStartAgain_ = 0;
    std::optional<std::string> startFailure_;
    /// The log was said to be too long, and has not been short since.
    bool saidTooLong_ = false;
    std::vector<std::string> news_;
    std::unique_ptr<Checkpointer> checkpointer_;
};

}  // namespace brumvale
