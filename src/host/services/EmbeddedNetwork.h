#pragma once

#include "platform/Network.h"

namespace brumvale {

/// A network that is always there and answers every request at once, without touching a socket.
class EmbeddedNetwork : public Network {
public:
    bool IsReachable() override { return true; }
    Pending<HttpResponse> Get(const std::string& /*url*/) override { return Ready(HttpResponse{}); }
};

}  // namespace brumvale
