/*
 * Stands between SQLite and the real file system, and can fail chosen calls, run out of room,
 * answer slowly or lose what was not synced. The constructor registers a copy of the default file
 * system with its own functions; Open then gives a file the kMethods table, whose functions can
 * ask the FaultyDisk whether to fail before they pass the call on. Successful writes, syncs and
 * deletions are reported back to it. A crash is played by Keep on the folder, later Stop or
 * StopAtWrite, and then Start, which puts back what the chosen loss leaves. One mutex guards this
 * state across threads.
 */
#include "support/FaultyDisk.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <limits>
#include <sys/stat.h>
#include <thread>

namespace brumvale {
namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

/// The most of one of SQLite's waits that passes for real, in microseconds.
constexpr int kLongestRealWaitUs = 1000;

/// An open file: the disk it is on, its number there, then the real file of the wrapped file system.
struct File {
    // Must stay the first member: SQLite knows the file by a pointer to this part, and Of turns
    // that pointer back into a File.
    sqlite3_file base;
    FaultyDisk* disk;
    // Index into `files_`, or -1 for a file without a name or one that failed to open; Wrote and
    // Synced pass over -1.
    int number;

    // The real file starts right behind this header.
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

using Call = FaultyDisk::Call;

int Close(sqlite3_file* file) {
    return Real(file).xClose(Of(file).Real());
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    if (Disk(file).Fails(Call::Read)) return SQLITE_IOERR_READ;
    return Real(file).xRead(Of(file).Real(), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    FaultyDisk& disk = Disk(file);
    // The order matters because each question counts the write: one refused by a stop is not
    // counted as Call::Write, and one that fails as Call::Write is not counted as Call::Full.
    if (disk.StopsWrite() || disk.Fails(Call::Write)) return SQLITE_IOERR_WRITE;
    if (disk.Fails(Call::Full)) return SQLITE_FULL;
    sqlite3_int64 size = 0;
    // Only growth needs room: 4096 bytes at offset 8192 of a file of 10000 bytes add 12288 - 10000
    // = 2288, while a write inside the file gives zero or less and fits.
    if (Real(file).xFileSize(Of(file).Real(), &size) == SQLITE_OK && disk.Overflows(offset + amount - size)) {
        return SQLITE_FULL;
    }
    const int result = Real(file).xWrite(Of(file).Real(), buffer, amount, offset);
    if (result == SQLITE_OK) disk.Wrote(Of(file).number, amount);
    return result;
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (Disk(file).Stopped() || Disk(file).Fails(Call::Truncate)) return SQLITE_IOERR_TRUNCATE;
    return Real(file).xTruncate(Of(file).Real(), size);
}

int Sync(sqlite3_file* file, int flags) {
    if (Disk(file).Stopped() || Disk(file).Fails(Call::Sync)) return SQLITE_IOERR_FSYNC;
    // No test cuts the power for real, and what a cut would keep is kept here: waiting for the real disk would only
    // slow the tests down.
    (void)flags;
    Disk(file).SyncSlowly();
    // Comes after the wait, so what is written during a slow sync is still part of the kept
    // contents.
    Disk(file).Synced(Of(file).number);
    return SQLITE_OK;
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    if (Disk(file).Fails(Call::Size)) return SQLITE_IOERR_FSTAT;
    return Real(file).xFileSize(Of(file).Real(), size);
}

int Lock(sqlite3_file* file, int level) {
    if (Disk(file).Fails(Call::Lock)) return SQLITE_IOERR_LOCK;
    if (Disk(file).Fails(Call::Busy)) return SQLITE_BUSY;
    const int result = Real(file).xLock(Of(file).Real(), level);
    if (result == SQLITE_BUSY) Disk(file).AnswerBusy();
    return result;
}

int Unlock(sqlite3_file* file, int level) {
    // The lock is let go all the same: a failure to say so leaves it held, as SQLite then takes it to be.
    if (Disk(file).Fails(Call::Unlock)) return SQLITE_IOERR_UNLOCK;
    return Real(file).xUnlock(Of(file).Real(), level);
}

int CheckReservedLock(sqlite3_file* file, int* reserved) {
    if (Disk(file).Fails(Call::ReservedLock)) return SQLITE_IOERR_CHECKRESERVEDLOCK;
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
    if (Disk(file).Fails(Call::SharedMemory)) return SQLITE_IOERR_SHMMAP;
    return Real(file).xShmMap(Of(file).Real(), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    // Letting a lock go cannot fail.
    if (flags & SQLITE_SHM_LOCK) {
        if (Disk(file).Fails(Call::SharedLock)) return SQLITE_IOERR_SHMLOCK;
        // Another program that holds the log shows as a lock that cannot be had for writing.
        if ((flags & SQLITE_SHM_EXCLUSIVE) && Disk(file).Fails(Call::Busy)) return SQLITE_BUSY;
    }
    const int result = Real(file).xShmLock(Of(file).Real(), offset, count, flags);
    if (result == SQLITE_BUSY) Disk(file).AnswerBusy();
    return result;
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

// Version 3 tells SQLite that the table goes as far as Fetch and Unfetch. The real file's table
// must reach as far, since the calls are passed on without a look at its version.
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

// The real file system is handed its own sqlite3_vfs in each call, not the wrapper, as its
// functions may read their own data from it.
sqlite3_vfs& RealOf(sqlite3_vfs* vfs) {
    return DiskOf(vfs).Real();
}

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    File& opened = Of(file);
    // SQLite closes a file whose pMethods is set even if opening it failed, so this is cleared
    // before the first return.
    opened.base.pMethods = nullptr;
    opened.disk = &DiskOf(vfs);
    if (opened.disk->Fails(Call::Open)) return SQLITE_CANTOPEN;
    // A stopped disk makes no file, and opens none for writing.
    const bool writing = (flags & SQLITE_OPEN_READWRITE) != 0;
    if (opened.disk->Stopped() && writing) return SQLITE_CANTOPEN;
    const int result = RealOf(vfs).xOpen(&RealOf(vfs), name, opened.Real(), flags, outFlags);
    // Follows the real file and not the result: if the real open failed but left methods behind,
    // SQLite must still call Close.
    if (opened.Real()->pMethods != nullptr) opened.base.pMethods = &kMethods;
    opened.number = result == SQLITE_OK ? opened.disk->Opened(name) : -1;
    return result;
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncFolder) {
    if (DiskOf(vfs).Stopped() || DiskOf(vfs).Fails(Call::Delete)) return SQLITE_IOERR_DELETE;
    (void)syncFolder;
    // Passes 0, so the real file system is not asked to sync the folder; Deleted takes the
    // deletion as lasting at once.
    const int result = RealOf(vfs).xDelete(&RealOf(vfs), name, 0);
    if (result == SQLITE_OK) DiskOf(vfs).Deleted(name);
    return result;
}

int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
    if (DiskOf(vfs).Fails(Call::Access)) return SQLITE_IOERR_ACCESS;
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
    constexpr std::array<std::string_view, kCalls.size()> kNames = {
        "open",      "read",   "write",  "full disk",           "sync",          "truncate",
        "file size", "lock",   "unlock", "reserved-lock check", "shared memory", "shared-memory lock",
        "access",    "delete", "busy"};
    return kNames[static_cast<int>(call)];
}

std::string_view FaultyDisk::Name(Loss loss) {
    constexpr std::array<std::string_view, 3> kNames = {"a kill", "a power cut", "a power cut that loses renames"};
    return kNames[static_cast<int>(loss)];
}

// The default is looked up before this one is registered, since afterwards the search would find
// the wrapper itself.
FaultyDisk::FaultyDisk() : real_(sqlite3_vfs_find(nullptr)) {
    vfs_ = *real_;
    // SQLite allocates this many bytes for each file: the header and the real file behind it.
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
    // The 1 makes it the default, so a database opened without naming a file system goes through
    // it.
    sqlite3_vfs_register(&vfs_, 1);
}

// Databases opened through it have to be closed first, as `vfs_` and the disk their files point to
// go away with this object.
FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&vfs_);
}

// Clears the counts of all calls, so `nth` counts from 0 from this moment: 0 fails the next such
// call, 2 lets two pass. One kind of call can fail at a time.
void FaultyDisk::FailFrom(Call call, int nth) {
    const std::lock_guard lock(mutex_);
    failing_ = call;
    from_ = nth;
    until_ = std::numeric_limits<int>::max();
    made_ = {};
    failed_ = 0;
}

void FaultyDisk::FailOnce(Call call, int nth) {
    // FailFrom takes the mutex itself, so it is called before the lock below. With `nth` 2 the
    // failing range is 2 up to but not including 3, so the third call alone fails.
    FailFrom(call, nth);
    const std::lock_guard lock(mutex_);
    until_ = nth + 1;
}

void FaultyDisk::Limit(const std::filesystem::path& folder, std::uintmax_t bytes) {
    const std::lock_guard lock(mutex_);
    folder_ = folder;
    room_ = bytes;
    failed_ = 0;
}

// Ends the failures and the limit; the delays, the count in Failed and a stop stay as they are.
void FaultyDisk::Heal() {
    const std::lock_guard lock(mutex_);
    failing_.reset();
    room_.reset();
}

void FaultyDisk::Slow(std::chrono::microseconds sync, std::chrono::microseconds busy) {
    const std::lock_guard lock(mutex_);
    syncDelay_ = sync;
    busyDelay_ = busy;
}

void FaultyDisk::AnswerBusy() const {
    std::chrono::microseconds delay{};
    {
        const std::lock_guard lock(mutex_);
        delay = busyDelay_;
    }
    // Sleeps after the mutex is released, so that other threads can use the disk meanwhile.
    std::this_thread::sleep_for(delay);
}

void FaultyDisk::SyncSlowly() const {
    std::chrono::microseconds delay{};
    {
        const std::lock_guard lock(mutex_);
        delay = syncDelay_;
    }
    std::this_thread::sleep_for(delay);
}

int FaultyDisk::Failed() const {
    const std::lock_guard lock(mutex_);
    return failed_;
}

bool FaultyDisk::Fails(Call call) {
    const std::lock_guard lock(mutex_);
    // Counts each call asked about, failing or not, as the bounds are positions in that count.
    const int made = made_[static_cast<int>(call)]++;
    if (failing_ != call || made < from_ || made >= until_) return false;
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
    // With room for 100000 bytes and 98000 in use, 2288 more make 100288 and are refused; 2000
    // more just fit. Files in subfolders are not counted.
    if (used + static_cast<std::uintmax_t>(bytes) <= *room_) return false;
    ++failed_;
    return true;
}

bool FaultyDisk::Stopped() const {
    const std::lock_guard lock(mutex_);
    return stopped_;
}

bool FaultyDisk::StopsWrite() {
    const std::lock_guard lock(mutex_);
    // The write that reaches the number is itself refused, and so are those after it until Start.
    // With `stopAt_` 0 that is the first write.
    if (stopAt_ && writes_++ == *stopAt_) stopped_ = true;
    return stopped_;
}

void FaultyDisk::StopAtWrite(int nth) {
    const std::lock_guard lock(mutex_);
    stopAt_ = nth;
    writes_ = 0;
}

// Takes what the folder holds now as what a power cut would leave. Contents are kept by path, so
// `folder` has to be spelled as in the names that SQLite passes to Open, or Synced and Start will
// not match them.
void FaultyDisk::Keep(const std::filesystem::path& folder) {
    const std::lock_guard lock(mutex_);
    kept_ = folder;
    synced_.clear();
    unsynced_.clear();
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(folder, ignored)) {
        if (file.is_regular_file(ignored)) synced_[file.path().string()] = Contents(file.path());
    }
    syncedNames_ = Names();
}

void FaultyDisk::Stop() {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
}

void FaultyDisk::Start(Loss loss) {
    const std::lock_guard lock(mutex_);
    stopped_ = false;
    stopAt_.reset();
    if (loss == Loss::Nothing || kept_.empty()) return;
    std::error_code ignored;
    if (loss == Loss::UnsyncedAndRenames) {
        // The inode tells a renamed file from a new one: if it was a.tmp at the last sync and is
        // a.db now, it goes back to a.tmp. This precedes the restoring below, which works by path.
        for (const auto& [inode, name] : Names()) {
            const auto was = syncedNames_.find(inode);
            if (was != syncedNames_.end() && was->second != name) {
                std::filesystem::rename(kept_ / name, kept_ / was->second, ignored);
            }
        }
    }
    // Only the files that SQLite wrote can have lost anything; its shared memory is gone with the machine.
    for (const std::string& file : files_) {
        if (std::filesystem::path(file).parent_path() != kept_) continue;
        const auto synced = synced_.find(file);
        // No kept contents means that no sync covers the file, so nothing of it is left.
        if (synced == synced_.end() || file.ends_with("-shm")) {
            std::filesystem::remove(file, ignored);
        } else {
            std::ofstream(file, std::ios::binary | std::ios::trunc) << synced->second;
        }
    }
    unsynced_.clear();
}

// Adds up the bytes of the writes, so a place written twice counts twice. For a file outside the
// kept folder a sync does not reset the sum.
std::int64_t FaultyDisk::Unsynced(const std::filesystem::path& file) const {
    const std::lock_guard lock(mutex_);
    const auto found = unsynced_.find(file.string());
    return found == unsynced_.end() ? 0 : found->second;
}

int FaultyDisk::SyncsOnOtherThreads(const std::filesystem::path& file) const {
    const std::lock_guard lock(mutex_);
    const auto found = syncsOnOtherThreads_.find(file.string());
    return found == syncsOnOtherThreads_.end() ? 0 : found->second;
}

int FaultyDisk::Opened(const char* name) {
    const std::lock_guard lock(mutex_);
    if (name == nullptr) return -1;
    const auto known = std::ranges::find(files_, name);
    // A name opened again gets its old number, and names are not taken out, so the numbers in open
    // files stay valid.
    if (known != files_.end()) return static_cast<int>(known - files_.begin());
    files_.emplace_back(name);
    return static_cast<int>(files_.size()) - 1;
}

void FaultyDisk::Wrote(int file, std::int64_t bytes) {
    const std::lock_guard lock(mutex_);
    if (file >= 0) unsynced_[files_[file]] += bytes;
}

void FaultyDisk::Synced(int file) {
    const std::lock_guard lock(mutex_);
    // Counted ahead of the check for the kept folder, so it covers files elsewhere too.
    if (file >= 0 && std::this_thread::get_id() != owner_) ++syncsOnOtherThreads_[files_[file]];
    if (file < 0 || kept_.empty() || std::filesystem::path(files_[file]).parent_path() != kept_) return;
    synced_[files_[file]] = Contents(files_[file]);
    unsynced_.erase(files_[file]);
    // A sync of a file also brings every change of names before it to the disk, as a journaling file system does.
    syncedNames_ = Names();
}

void FaultyDisk::Deleted(const char* name) {
    const std::lock_guard lock(mutex_);
    // Without kept contents, Start will not bring the file back.
    synced_.erase(name);
    unsynced_.erase(name);
}

// Maps inode to file name in `kept_`. Takes no lock itself: Keep, Start and Synced call it with
// the mutex held.
std::map<std::uintmax_t, std::string> FaultyDisk::Names() const {
    std::map<std::uintmax_t, std::string> names;
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(kept_, ignored)) {
        struct stat status {};
        if (file.is_regular_file(ignored) && stat(file.path().c_str(), &status) == 0) {
            names[status.st_ino] = file.path().filename().string();
        }
    }
    return names;
}

}  // namespace brumvale
