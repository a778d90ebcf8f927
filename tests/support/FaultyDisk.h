#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <string_view>

namespace brumvale {

/// A disk under every SQLite file of the process that fails on request, while it lives: from the Nth call of one kind
/// on, until it is told to heal. It can also stand for a disk that holds only so many bytes. It wraps the default
/// file system of SQLite, and so sees the save file, its log and its shared memory as the game opens them.
class FaultyDisk {
public:
    enum class Call { Open, Read, Write, Sync, Truncate, Lock, SharedMemory, Busy };
    static constexpr std::array kCalls = {Call::Open,     Call::Read, Call::Write,        Call::Sync,
                                          Call::Truncate, Call::Lock, Call::SharedMemory, Call::Busy};
    static std::string_view Name(Call call);

    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    /// Fails every call of `call` from the `nth` one on (counted from 0, from now), until `Heal`. A lock then answers
    /// that the file is locked by another program; every other call fails as the disk would.
    void FailFrom(Call call, int nth);
    /// Lets the files in `folder` hold no more than `bytes` between them; a write beyond that finds the disk full.
    void Limit(const std::filesystem::path& folder, std::uintmax_t bytes);
    void Heal();

    /// How many calls were failed since the last `FailFrom` or `Limit`.
    int Failed() const;

    sqlite3_vfs& Real() const { return *real_; }
    /// Whether a call of `call` is to fail now; counts the call. What the wrapped files ask before each call.
    bool Fails(Call call);
    /// Whether growing the files by `bytes` would overflow the disk.
    bool Overflows(std::int64_t bytes);

private:
    /// The save's checkpointer calls from a thread of its own.
    mutable std::mutex mutex_;
    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_;
    std::optional<Call> failing_;
    int from_ = 0;
    std::array<int, kCalls.size()> made_{};
    int failed_ = 0;
    std::filesystem::path folder_;
    std::optional<std::uintmax_t> room_;
};

}  // namespace brumvale
