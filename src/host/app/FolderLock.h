#pragma once

#include <filesystem>

namespace brumvale {

/// Keeps a second game off a data folder that one is already playing in: two games writing one save would each
/// undo the other's purchases. The lock goes with the process, however it ends.
class FolderLock {
public:
    /// Throws, with a line fit to show the player, when another process holds the folder.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace brumvale
