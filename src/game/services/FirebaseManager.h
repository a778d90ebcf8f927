#pragma once

#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace brumvale {

/// Sends analytics events, and keeps those logged before the service is ready. App-wide.
class FirebaseManager : public Component {
public:
    static inline Handle<FirebaseManager> Main;

    /// Sends the name in lower case, with underscores for spaces.
    void LogEvent(std::string_view eventName);
    /// Sends the name as it is, and writes it to the log with its sender.
    void LogEvent(std::string_view eventName, const Component* sender);

    bool Initialized() const { return initialized; }

    void Awake() override;

private:
    void Send(std::string eventName);
    void OnDependenciesChecked(const std::string& problem);

    bool initialized = false;
    std::vector<std::string> _offlineEvents;
    std::future<void> dependencyCheck;  ///< Joins the worker when this component dies, ahead of the engine.
};

}  // namespace brumvale
