#pragma once

#include <chrono>
#include <string>

#include "platform/Network.h"

namespace brumvale {

/// A GET through libcurl. It makes progress whenever it is asked for its answer, and never waits.
/// No error text holds the address, which may carry a token.
Pending<HttpResponse> HttpGet(const std::string& url, std::chrono::milliseconds timeout);

}  // namespace brumvale
