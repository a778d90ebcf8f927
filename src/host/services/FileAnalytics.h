#pragma once

#include "host/services/JsonLines.h"
#include "platform/Analytics.h"

namespace brumvale {

/// Analytics that never leave the machine: events go to a file, and no push message ever comes.
class FileAnalytics : public Analytics {
public:
    /// With an empty path, events are dropped.
    explicit FileAnalytics(const std::filesystem::path& file) : folder_(file.parent_path()), events_(file) {}

    std::future<void> CheckDependencies(CheckReport report) override;
    void EnableCollection() override { collecting_ = true; }
    void Send(const std::string& eventName) override;
    void SetPushHooks(PushHooks hooks) override;

private:
    std::filesystem::path folder_;
    JsonLines events_;
    bool collecting_ = false;
};

}  // namespace brumvale
