#include "support/FaultyDisk.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace brumvale {
namespace {

/// The most of one of SQLite's waits that passes for real, in microseconds.
constexpr int kLongestRealWaitUs = 1000;

/// An open file: the disk it is on, then the real file of the wrapped file system.
struct File {
    sqlite3_file base;
    FaultyDisk* disk;

    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File& Of(sqlite3_file* file) {
    return *reinterpret_cast<File*>(file);
}

const sqlite3_io_methods& Real(sqlite3_file* file) {
    return *Of(file).Real()->pMethods;
}

FaultyDisk& Disk(sqlite3_file* file) {
    return *Of(file).disk;
}

int Close(sqlite3_file* file) {
    return Real(file).xClose(Of(file).Real());
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    if (Disk(file).Fails(FaultyDisk::Call::Read)) return SQLITE_IOERR_READ;
    return Real(file).xRead(Of(file).Real(), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (Disk(file).Fails(FaultyDisk::Call::Write)) return SQLITE_FULL;
    sqlite3_int64 size = 0;
    if (Real(file).xFileSize(Of(file).Real(), &size) == SQLITE_OK && Disk(file).Overflows(offset + amount - size)) {
        return SQLITE_FULL;
    }
    return Real(file).xWrite(Of(file).Real(), buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (Disk(file).Fails(FaultyDisk::Call::Truncate)) return SQLITE_IOERR_TRUNCATE;
    return Real(file).xTruncate(Of(file).Real(), size);
}

int Sync(sqlite3_file* file, int flags) {
    if (Disk(file).Fails(FaultyDisk::Call::Sync)) return SQLITE_IOERR_FSYNC;
    return Real(file).xSync(Of(file).Real(), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file).xFileSize(Of(file).Real(), size);
}

int Lock(sqlite3_file* file, int level) {
    if (Disk(file).Fails(FaultyDisk::Call::Lock)) return SQLITE_IOERR_LOCK;
    if (Disk(file).Fails(FaultyDisk::Call::Busy)) return SQLITE_BUSY;
    return Real(file).xLock(Of(file).Real(), level);
}

int Unlock(sqlite3_file* file, int level) {
    return Real(file).xUnlock(Of(file).Real(), level);
}

int CheckReservedLock(sqlite3_file* file, int* reserved) {
    return Real(file).xCheckReservedLock(Of(file).Real(), reserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Real(file).xFileControl(Of(file).Real(), operation, argument);
}

int SectorSize(sqlite3_file* file) {
    return Real(file).xSectorSize(Of(file).Real());
}

int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file).xDeviceCharacteristics(Of(file).Real());
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    if (Disk(file).Fails(FaultyDisk::Call::SharedMemory)) return SQLITE_IOERR_SHMMAP;
    return Real(file).xShmMap(Of(file).Real(), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    // Another program that holds the log shows as a lock that cannot be had for writing.
    const bool taken = (flags & SQLITE_SHM_LOCK) && (flags & SQLITE_SHM_EXCLUSIVE);
    if (taken && Disk(file).Fails(FaultyDisk::Call::Busy)) return SQLITE_BUSY;
    return Real(file).xShmLock(Of(file).Real(), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
    Real(file).xShmBarrier(Of(file).Real());
}

int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file).xShmUnmap(Of(file).Real(), deleteFlag);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
    return Real(file).xFetch(Of(file).Real(), offset, amount, pages);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
    return Real(file).xUnfetch(Of(file).Real(), offset, pages);
}

constexpr int kMethodsVersion = 3;
const sqlite3_io_methods kMethods = {
    kMethodsVersion,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

FaultyDisk& DiskOf(sqlite3_vfs* vfs) {
    return *static_cast<FaultyDisk*>(vfs->pAppData);
}

sqlite3_vfs& RealOf(sqlite3_vfs* vfs) {
    return DiskOf(vfs).Real();
}

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    File& opened = Of(file);
    opened.base.pMethods = nullptr;
    opened.disk = &DiskOf(vfs);
    if (opened.disk->Fails(FaultyDisk::Call::Open)) return SQLITE_CANTOPEN;
    const int result = RealOf(vfs).xOpen(&RealOf(vfs), name, opened.Real(), flags, outFlags);
    if (opened.Real()->pMethods != nullptr) opened.base.pMethods = &kMethods;
    return result;
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncFolder) {
    return RealOf(vfs).xDelete(&RealOf(vfs), name, syncFolder);
}

int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
    return RealOf(vfs).xAccess(&RealOf(vfs), name, flags, result);
}

int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return RealOf(vfs).xFullPathname(&RealOf(vfs), name, size, out);
}

int Randomness(sqlite3_vfs* vfs, int size, char* out) {
    return RealOf(vfs).xRandomness(&RealOf(vfs), size, out);
}

/// SQLite waits between its tries at a busy lock; here it counts the whole wait as passed, so that a file held busy
/// costs the walk no time. It still gives up the processor for a moment: the checkpointer's thread may hold the log's
/// index for a few microseconds, and a reader that tried again at once would use up its tries before that thread is
/// done, and fail as no real disk would.
int Sleep(sqlite3_vfs*, int microseconds) {
    std::this_thread::sleep_for(std::chrono::microseconds(std::min(microseconds, kLongestRealWaitUs)));
    return microseconds;
}

int CurrentTime(sqlite3_vfs* vfs, double* now) {
    return RealOf(vfs).xCurrentTime(&RealOf(vfs), now);
}

int LastError(sqlite3_vfs* vfs, int size, char* out) {
    return RealOf(vfs).xGetLastError(&RealOf(vfs), size, out);
}

int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now) {
    return RealOf(vfs).xCurrentTimeInt64(&RealOf(vfs), now);
}

}  // namespace

std::string_view FaultyDisk::Name(Call call) {
    constexpr std::array<std::string_view, kCalls.size()> kNames = {"open",     "read", "write",         "sync",
                                                                    "truncate", "lock", "shared memory", "busy"};
    return kNames[static_cast<int>(call)];
}

FaultyDisk::FaultyDisk() : real_(sqlite3_vfs_find(nullptr)) {
    vfs_ = *real_;
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.zName = "faulty";
    vfs_.pAppData = this;
    vfs_.pNext = nullptr;
    vfs_.xOpen = Open;
    vfs_.xDelete = Delete;
    vfs_.xAccess = Access;
    vfs_.xFullPathname = FullPathname;
    vfs_.xRandomness = Randomness;
    vfs_.xSleep = Sleep;
    vfs_.xCurrentTime = CurrentTime;
    vfs_.xGetLastError = LastError;
    vfs_.xCurrentTimeInt64 = CurrentTimeInt64;
    sqlite3_vfs_register(&vfs_, 1);
}

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&vfs_);
}

void FaultyDisk::FailFrom(Call call, int nth) {
    const std::lock_guard lock(mutex_);
    failing_ = call;
    from_ = nth;
    made_ = {};
    failed_ = 0;
}

void FaultyDisk::Limit(const std::filesystem::path& folder, std::uintmax_t bytes) {
    const std::lock_guard lock(mutex_);
    folder_ = folder;
    room_ = bytes;
    failed_ = 0;
}

void FaultyDisk::Heal() {
    const std::lock_guard lock(mutex_);
    failing_.reset();
    room_.reset();
}

int FaultyDisk::Failed() const {
    const std::lock_guard lock(mutex_);
    return failed_;
}

bool FaultyDisk::Fails(Call call) {
    const std::lock_guard lock(mutex_);
    const int made = made_[static_cast<int>(call)]++;
    if (failing_ != call || made < from_) return false;
    ++failed_;
    return true;
}

bool FaultyDisk::Overflows(std::int64_t bytes) {
    const std::lock_guard lock(mutex_);
    if (!room_ || bytes <= 0) return false;
    std::uintmax_t used = 0;
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(folder_, ignored)) {
        if (file.is_regular_file(ignored)) used += file.file_size(ignored);
    }
    if (used + static_cast<std::uintmax_t>(bytes) <= *room_) return false;
    ++failed_;
    return true;
}

}  // namespace brumvale
