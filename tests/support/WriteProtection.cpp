/*
 * Removes the owner's write permission together with root's power to ignore it, and restores both
 * in the destructor.
 */
#include "support/WriteProtection.h"

namespace brumvale {

WriteProtection::WriteProtection(std::filesystem::path path) : path_(std::move(path)) {
    std::filesystem::permissions(path_, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    asPlayer_.emplace();
}

WriteProtection::~WriteProtection() {
    // Undone in reverse order of the constructor.
    asPlayer_.reset();
    std::filesystem::permissions(path_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

}  // namespace brumvale
