#pragma once

#include <filesystem>

namespace brumvale {

/// An empty folder that is removed, with all it holds, at the end of a test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace brumvale
