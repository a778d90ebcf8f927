#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/LoadedAd.h"

namespace brumvale {

struct AdRequest {
    bool collapsible = false;
};

struct AdapterStatus {
    std::string name;
    bool ready = false;
};

/// The source of rewarded ads.
class AdNetwork {
public:
    using Started = std::function<void(const std::vector<AdapterStatus>& adapters)>;
    using Loaded = std::function<void(std::unique_ptr<LoadedAd> ad, const std::string& error)>;

    virtual ~AdNetwork() = default;

    /// From this call on, every answer and ad event arrives on the main thread.
    virtual void RaiseEventsOnMainThread() = 0;

    virtual void Initialize(Started started) = 0;
    virtual void LoadRewarded(const std::string& unitId, const AdRequest& request, Loaded loaded) = 0;
};

}  // namespace brumvale
