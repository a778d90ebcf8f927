/*
 * Checks the data folder on another thread and appends events to a file once collection is
 * enabled.
 */
#include "host/services/FileAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace brumvale {

std::future<void> FileAnalytics::CheckDependencies(CheckReport report) {
    // The task holds its own copy of the folder, so it does not reach back into this object.
    return std::async(std::launch::async, [folder = folder_, report = std::move(report)] {
        // With an error code the check does not throw; a folder that cannot be examined counts as
        // missing.
        std::error_code ignored;
        const bool usable = folder.empty() || std::filesystem::is_directory(folder, ignored);
        report(usable ? "" : "the data folder is missing");
    });
}

void FileAnalytics::Send(const std::string& eventName) {
    // Events sent before collection is enabled are dropped, not queued.
    if (collecting_) events_.Append({{"event", eventName}});
}

void FileAnalytics::SetPushHooks(PushHooks /*hooks*/) {
    Log::Info("Listening for push messages");
}

}  // namespace brumvale
