#include "host/app/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <stdexcept>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace brumvale {
namespace {

/// The lock file, opened as well as it can be. One left behind read-only or by another user, or a folder in its
/// place, still takes a lock: a lock needs no write. A name that leads nowhere, such as a dangling link, falls back
/// on the folder itself, which every game on it can open as well.
int OpenLockTarget(const std::filesystem::path& folder, const std::filesystem::path& file) {
    const int writable = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (writable >= 0) return writable;
    const int readable = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (readable >= 0) return readable;
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "brumvale.lock";
    descriptor_ = OpenLockTarget(folder, file);
    if (descriptor_ < 0) {
        throw std::system_error(errno, std::generic_category(), fmt::format("cannot open {}", folder.string()));
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    close(descriptor_);
    if (error == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("another game is already running on {}", folder.string()));
    }
    throw std::system_error(error, std::generic_category(), fmt::format("cannot lock {}", file.string()));
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace brumvale
