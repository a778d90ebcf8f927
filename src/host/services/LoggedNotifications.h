#pragma once

#include "engine/core/Log.h"
#include "platform/Notifications.h"

namespace brumvale {

/// The game schedules no notification, so a channel is only logged.
class LoggedNotifications : public Notifications {
public:
    void RegisterChannel(const NotificationChannel& channel) override {
        Log::Info("Notification channel {} registered: {}, {}", channel.id, channel.name, channel.description);
    }
};

}  // namespace brumvale
