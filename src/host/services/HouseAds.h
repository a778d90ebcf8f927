#pragma once

#include "platform/AdNetwork.h"

namespace brumvale {

/// An ad network whose every ad is the house placard. It answers in the next frame.
class HouseAds : public AdNetwork {
public:
    /// Fails every n-th attempt, or none for 0. It counts instead of rolling dice, so that runs can be repeated.
    struct FailureRate {
        int every = 0;
        int attempts = 0;

        bool NextFails() { return every > 0 && ++attempts % every == 0; }
    };

    HouseAds(FailureRate loads, FailureRate shows) : loads_(loads), shows_(shows) {}

    void RaiseEventsOnMainThread() override {}  // It has no other.
    void Initialize(Started started) override;
    void LoadRewarded(const std::string& unitId, const AdRequest& request, Loaded loaded) override;

private:
    FailureRate loads_;
    FailureRate shows_;
};

}  // namespace brumvale
