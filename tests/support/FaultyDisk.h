#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace brumvale {

/// A disk under every SQLite file of the process that fails on request, while it lives: at the Nth call of one kind,
/// or from it on until it is told to heal. It can also stand for a disk that holds only so many bytes, and for one
/// whose machine is killed or loses its power, which keeps only what was synced. It wraps the default file system of
/// SQLite, and so sees the save file, its log and its shared memory as the game opens them.
class FaultyDisk {
public:
    /// The calls that can fail. `Write` fails as an I/O error, `Full` as a full disk, `Busy` as another program that
    /// holds the file or its log; the rest as the disk would.
    enum class Call {
        Open,
        Read,
        Write,
        Full,
        Sync,
        Truncate,
        Size,
        Lock,
        Unlock,
        ReservedLock,
        SharedMemory,
        SharedLock,
        Access,
        Delete,
        Busy
    };
    static constexpr std::array kCalls = {Call::Open,   Call::Read,         Call::Write,        Call::Full,
                                          Call::Sync,   Call::Truncate,     Call::Size,         Call::Lock,
                                          Call::Unlock, Call::ReservedLock, Call::SharedMemory, Call::SharedLock,
                                          Call::Access, Call::Delete,       Call::Busy};
    static std::string_view Name(Call call);

    /// What is left of the files in the folder that is kept (see `Keep`) when the disk starts again after `Stop`.
    enum class Loss {
        /// The process was killed: everything written is there.
        Nothing,
        /// The power went: what was written since a file was last synced is gone. Renames reached the disk at once.
        Unsynced,
        /// The same, and a rename is gone too unless a file of the folder was synced after it.
        UnsyncedAndRenames,
    };
    static std::string_view Name(Loss loss);

    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    /// Fails every call of `call` from the `nth` one on (counted from 0, from now), until `Heal`. A lock then answers
    /// that the file is locked by another program; every other call fails as the disk would.
    void FailFrom(Call call, int nth);
    /// Fails the `nth` call of `call` (counted from 0, from now), and no other.
    void FailOnce(Call call, int nth);
    /// Lets the files in `folder` hold no more than `bytes` between them; a write beyond that finds the disk full.
    void Limit(const std::filesystem::path& folder, std::uintmax_t bytes);
    void Heal();
    /// Makes the disk slow: a sync takes `sync`, and a lock that another connection holds answers so only after
    /// `busy`, which may be long enough for that connection to be done meanwhile.
    void Slow(std::chrono::microseconds sync, std::chrono::microseconds busy);
    /// Wait as long as the disk takes to answer a busy lock, and to sync.
    void AnswerBusy() const;
    void SyncSlowly() const;

    /// How many calls were failed since the last `FailFrom`, `FailOnce` or `Limit`.
    int Failed() const;

    /// From now on, keeps what each file of `folder` held when it was last synced, and the names the folder's files
    /// had then. Everything that is in it now counts as synced.
    void Keep(const std::filesystem::path& folder);
    /// From now on nothing reaches the disk, as when the process or the machine stops here: every write, sync,
    /// truncation, deletion and new file fails. Reads still work, so that the connections can be closed.
    void Stop();
    /// Stops the disk as `Stop` does at the `nth` write from now on (counted from 0), before it is made.
    void StopAtWrite(int nth);
    /// Starts the disk again after `Stop`, with the kept folder as `loss` leaves it. Call it once every connection is
    /// closed.
    void Start(Loss loss);
    /// Bytes written to `file` since it was last synced.
    std::int64_t Unsynced(const std::filesystem::path& file) const;
    /// How often `file` was synced by another thread than the one that made this disk, while the disk lived.
    int SyncsOnOtherThreads(const std::filesystem::path& file) const;

    sqlite3_vfs& Real() const { return *real_; }
    /// Whether a call of `call` is to fail now; counts the call. What the wrapped files ask before each call.
    bool Fails(Call call);
    /// Whether growing the files by `bytes` would overflow the disk.
    bool Overflows(std::int64_t bytes);
    /// Whether the disk is stopped.
    bool Stopped() const;
    /// Whether a write is to fail for the disk being stopped; counts the write.
    bool StopsWrite();

    // What the wrapped files tell the disk after a call went through, for the folder that is kept.
    int Opened(const char* name);
    void Wrote(int file, std::int64_t bytes);
    void Synced(int file);
    void Deleted(const char* name);

private:
    /// The names of the kept folder's files by their inode, as the disk holds them.
    std::map<std::uintmax_t, std::string> Names() const;

    /// The save's checkpointer calls from a thread of its own.
    mutable std::mutex mutex_;
    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_;
    std::optional<Call> failing_;
    int from_ = 0;
    int until_ = 0;
    std::array<int, kCalls.size()> made_{};
    int failed_ = 0;
    std::filesystem::path folder_;
    std::optional<std::uintmax_t> room_;
    std::chrono::microseconds busyDelay_{};
    std::chrono::microseconds syncDelay_{};

    bool stopped_ = false;
    std::optional<int> stopAt_;
    int writes_ = 0;
    std::filesystem::path kept_;
    /// The files that SQLite opened, by the number their open file holds.
    std::vector<std::string> files_;
    /// What each file of the kept folder held when it was last synced; a file that never was is absent.
    std::map<std::string, std::string> synced_;
    std::map<std::string, std::int64_t> unsynced_;
    std::thread::id owner_ = std::this_thread::get_id();
    std::map<std::string, int> syncsOnOtherThreads_;
    std::map<std::uintmax_t, std::string> syncedNames_;
};

}  // namespace brumvale
