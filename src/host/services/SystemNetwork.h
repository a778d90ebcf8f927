/*
 * Declares a network that remembers its last look at the interfaces between calls.
 */
#pragma once

#include <chrono>

#include "platform/Network.h"

namespace brumvale {

/// The machine's real interfaces, and real requests.
class SystemNetwork : public Network {
public:
    explicit SystemNetwork(std::chrono::milliseconds timeout) : timeout_(timeout) {}

    bool IsReachable() override;
    Pending<HttpResponse> Get(const std::string& url) override;

private:
    std::chrono::milliseconds timeout_;
    // Starts at the clock's epoch, so the first question triggers a look.
    std::chrono::steady_clock::time_point nextLook_;
    bool reachable_ = false;
};

}  // namespace brumvale
