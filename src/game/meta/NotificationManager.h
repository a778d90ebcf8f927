/*
 * Publishes the component as the shared instance in Awake, then registers a single channel of high
 * importance in Start.
 */
#pragma once

#include "engine/core/Outside.h"
#include "engine/scene/Component.h"

namespace brumvale {

/// Registers the game's notification channel with the device.
class NotificationManager : public Component {
public:
    static inline Handle<NotificationManager> instance;

private:
    void Awake() override { instance = this; }
    void Start() override {
        // Notifications refer to a channel by its id, so changing this one means changing it
        // wherever they are sent; the name and description are only labels.
        Outside().notifications->RegisterChannel({.id = "donut_ready",
                                                  .name = "Default Channel",
                                                  .importance = NotificationChannel::Importance::High,
                                                  .description = "Generic Notifications"});
    }
};

}  // namespace brumvale
