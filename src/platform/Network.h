#pragma once

#include <string>

#include "platform/Pending.h"

namespace brumvale {

struct HttpResponse {
    std::string error;  ///< Empty unless there was no answer, or one with an error status.
    std::string body;
};

/// The device's network and an HTTP client on it.
class Network {
public:
    virtual ~Network() = default;

    /// Whether the device reports a network of any kind, which may still lead nowhere. Cheap enough for every frame.
    virtual bool IsReachable() = 0;

    virtual Pending<HttpResponse> Get(const std::string& url) = 0;
};

}  // namespace brumvale
