#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>

namespace brumvale {

/// A file of one JSON record to a line, each stamped with the local time. When it is full it replaces its one
/// predecessor, so the two never grow without bound.
class JsonLines {
public:
    static constexpr std::uintmax_t kMaxBytes = 256 * 1024;

    /// With an empty path, records are dropped.
    explicit JsonLines(std::filesystem::path file) : file_(std::move(file)) {}

    void Append(nlohmann::json record);

private:
    std::filesystem::path file_;
    bool warned_ = false;
};

}  // namespace brumvale
