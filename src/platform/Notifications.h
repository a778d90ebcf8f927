/*
 * The interface through which the game describes notification channels to the device; a channel
 * has Default importance unless its maker chooses otherwise.
 */
#pragma once

#include <string>

namespace brumvale {

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    Importance importance = Importance::Default;
    std::string description;
};

/// The device's local notifications.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
};

}  // namespace brumvale
