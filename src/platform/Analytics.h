#pragma once

#include <functional>
#include <future>
#include <string>

namespace brumvale {

struct PushHooks {
    std::function<void(const std::string& token)> tokenReceived;
    std::function<void(const std::string& sender)> messageReceived;
};

/// The analytics service and its push messaging.
class Analytics {
public:
    /// `problem` is empty when the service is available.
    using CheckReport = std::function<void(std::string problem)>;

    virtual ~Analytics() = default;

    /// Calls `report` on a worker thread. Destroying the result waits for that thread.
    [[nodiscard]] virtual std::future<void> CheckDependencies(CheckReport report) = 0;

    virtual void EnableCollection() = 0;
    virtual void Send(const std::string& eventName) = 0;
    virtual void SetPushHooks(PushHooks hooks) = 0;
};

}  // namespace brumvale
