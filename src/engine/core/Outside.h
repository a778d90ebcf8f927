#pragma once

#include "engine/core/Ambient.h"
#include "platform/Platform.h"

namespace brumvale {

/// Holds the platform that the running engine was given.
class PlatformLink : public Ambient<PlatformLink> {
public:
    explicit PlatformLink(Platform& linked) : platform(linked) {}

    Platform& platform;
};

/// The device and the outside services: `Outside().clock->Now()`.
inline Platform& Outside() {
    return PlatformLink::Current().platform;
}

}  // namespace brumvale
