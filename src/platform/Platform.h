#pragma once

#include <memory>

#include "platform/Clock.h"
#include "platform/Device.h"

namespace brumvale {

/// The device and every outside service, as the host or a test put them together.
struct Platform {
    Device device;
    std::unique_ptr<Clock> clock;
};

}  // namespace brumvale
