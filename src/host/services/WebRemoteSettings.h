#pragma once

#include <chrono>
#include <filesystem>

#include "platform/Network.h"
#include "platform/RemoteSettings.h"

namespace brumvale {

/// Remote settings as one JSON object of numbers and switches at a URL, which needs no account. The last good answer
/// is kept, and stands in when a later start gets none.
class WebRemoteSettings : public RemoteSettings {
public:
    /// With an empty `url` nothing is fetched.
    WebRemoteSettings(std::string url, std::chrono::milliseconds timeout, std::filesystem::path cacheFile)
        : url_(std::move(url)), timeout_(timeout), cacheFile_(std::move(cacheFile)) {}

    Pending<bool> Initialize() override { return Ready(true); }
    Pending<bool> SignInAnonymously() override { return Ready(true); }
    bool IsSignedIn() const override { return false; }
    Pending<RemoteValues> Fetch() override;

private:
    RemoteValues Settle(const HttpResponse& response) const;
    void WriteCache(const std::string& body) const;

    std::string url_;
    std::chrono::milliseconds timeout_;
    std::filesystem::path cacheFile_;
};

}  // namespace brumvale
