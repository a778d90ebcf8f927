/*
 * Gathers the device, its accounts and one implementation of each outside service in a single
 * struct, so that a test can exchange one service and leave the others as they are.
 */
#pragma once

#include <memory>

#include "platform/Accounts.h"
#include "platform/AdNetwork.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Clock.h"
#include "platform/Consent.h"
#include "platform/Device.h"
#include "platform/Intents.h"
#include "platform/Network.h"
#include "platform/Notifications.h"
#include "platform/RemoteSettings.h"
#include "platform/Review.h"

namespace brumvale {

/// The device and every outside service, as the host or a test put them together.
struct Platform {
    Device device;
    Accounts accounts;
    // The struct owns the services from here down. They start out null, so whoever builds a
    // Platform fills in those that will be called.
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Network> network;
    std::unique_ptr<Intents> intents;
    std::unique_ptr<Review> review;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<RemoteSettings> remoteSettings;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<Consent> consent;
    std::unique_ptr<AdNetwork> ads;
};

}  // namespace brumvale
