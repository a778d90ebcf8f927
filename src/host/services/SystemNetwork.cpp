/*
 * Judges reachability by the machine's list of interfaces, without sending anything, and passes
 * requests on to HttpGet with the configured timeout. The list is read at most once per
 * kLookInterval, so frequent calls of IsReachable stay cheap but may be 250 ms behind a change.
 */
#include "host/services/SystemNetwork.h"

#include <ifaddrs.h>
#include <memory>
#include <net/if.h>
#include <sys/socket.h>

#include "host/services/HttpGet.h"

namespace brumvale {
namespace {

constexpr std::chrono::milliseconds kLookInterval{250};

bool LeadsOutside(const ifaddrs& entry) {
    // An entry may have no address at all, so the pointer is tested before its family is read.
    const bool addressed =
        entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
    return addressed && (entry.ifa_flags & IFF_RUNNING) && !(entry.ifa_flags & IFF_LOOPBACK);
}

bool AnyInterfaceLeadsOutside() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Frees the list on the early return too.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (LeadsOutside(*entry)) return true;
    }
    return false;
}

}  // namespace

bool SystemNetwork::IsReachable() {
    if (const auto now = std::chrono::steady_clock::now(); now >= nextLook_) {
        nextLook_ = now + kLookInterval;
        reachable_ = AnyInterfaceLeadsOutside();
    }
    return reachable_;
}

Pending<HttpResponse> SystemNetwork::Get(const std::string& url) {
    return HttpGet(url, timeout_);
}

}  // namespace brumvale
