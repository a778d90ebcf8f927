#pragma once

#include <filesystem>
#include <optional>

#include "support/NoRootOverride.h"

namespace brumvale {

/// Makes a file or folder read-only for a while, also for root, who could otherwise write to it all the same.
class WriteProtection {
public:
    explicit WriteProtection(std::filesystem::path path);
    ~WriteProtection();
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;

private:
    std::filesystem::path path_;
    std::optional<NoRootOverride> asPlayer_;
};

}  // namespace brumvale
