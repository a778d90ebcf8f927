#include "host/app/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <stdexcept>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace brumvale {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "brumvale.lock";
    descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        throw std::system_error(errno, std::generic_category(), fmt::format("cannot open {}", file.string()));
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
