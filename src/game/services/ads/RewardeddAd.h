#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/RewardedAdUnit.h"

namespace brumvale {

/// The rewarded format of the ad layer: its units, addressed by index or taken in rotation.
class RewardeddAd : public Component {
public:
    bool HasUnit(int adIndex) const;
    bool IsAdAvailable(int adIndex) const;
    int LastAdIndex() const { return _lastAdIndex; }

    /// A failed load is retried: on the same unit for an index, on the next one for the rotation.
    void LoadRewardedAd(int adIndex, const LoadActions& actions);
    void LoadRewardedAdAuto() { LoadRewardedAd(AdManager::kAnyUnit, {}); }
    void LoadRewardedAdAtIndex(int adIndex) { LoadRewardedAd(adIndex, {}); }
    void Reload() { LoadNextInRotation(rotationActions); }
    void ResetReloadRequests() { backOff.Reset(); }

    void ShowRewardedAd(int adIndex, bool reload, ShowActions actions);
    void InstantRewarded(int adIndex, LoadActions load, const ShowActions& show);

    std::deque<RewardedAdUnit> _rewardedAdUnits;

private:
    /// Takes one step of the rotation. There must be a unit that it may use.
    int AdIDIndex();
    std::optional<int> FirstInRotationFrom(int adIndex) const;
    void LoadNextInRotation(LoadActions actions);

    /// Makes the unit the last one chosen, and tells whether it still needs an ad.
    bool ChooseForLoad(int adIndex);
    void LogUnit(std::string_view what, int adIndex) const;

    int _adIDIndex = 0;
    int _lastAdIndex = 0;
    LoadActions rotationActions;
    LoadBackOff backOff;
};

}  // namespace brumvale
