/*
 * Routes rewarded loads and shows to units, either by index or through a rotation that skips
 * excluded units. A unit loaded by index retries on its own; the rotation turns the unit's retry
 * off and uses its own back-off, so that a failure moves on to the next unit. _adIDIndex is where
 * the next rotation load starts looking, and _lastAdIndex is the unit that a show without an index
 * uses.
 */
#include "game/services/ads/RewardeddAd.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"

namespace brumvale {
namespace {

constexpr std::string_view kAlreadyLoaded = "Rewarded Ad already loaded at Index";

}  // namespace

bool RewardeddAd::HasUnit(int adIndex) const {
    return adIndex >= 0 && adIndex < Count(_rewardedAdUnits);
}

bool RewardeddAd::IsAdAvailable(int adIndex) const {
    const int index = adIndex == AdManager::kAnyUnit ? _lastAdIndex : adIndex;
    return HasUnit(index) && _rewardedAdUnits[index].IsAdAvailable();
}

void RewardeddAd::LoadRewardedAd(int adIndex, const LoadActions& actions) {
    if (adIndex == AdManager::kAnyUnit) {
        LoadNextInRotation(actions);
    } else if (ChooseForLoad(adIndex)) {
        _rewardedAdUnits[adIndex].LoadRewardedAd(true, actions);
    }
}

void RewardeddAd::LoadNextInRotation(LoadActions actions) {
    if (!FirstInRotationFrom(_adIDIndex) || !ChooseForLoad(_adIDIndex)) return;
    // Stored before the two hooks below are added. Reload starts from this copy, so hooks stored
    // with it would pile up with every retry.
    rotationActions = actions;
    Extend(actions.onLoadSuccess, [this] { ResetReloadRequests(); });
    Extend(actions.onLoadFail, [this] { backOff.Retry([this] { Reload(); }); });
    _rewardedAdUnits[AdIDIndex()].LoadRewardedAd(false, std::move(actions));
}

bool RewardeddAd::ChooseForLoad(int adIndex) {
    const RewardedAdUnit& unit = _rewardedAdUnits.at(adIndex);
    LogUnit("Loading Rewarded Ad at Index", adIndex);
    if (!unit.ExcludeFromAutoplay) _lastAdIndex = adIndex;
    if (unit.IsAdAvailable()) LogUnit(kAlreadyLoaded, adIndex);
    return !unit.IsAdAvailable();
}

int RewardeddAd::AdIDIndex() {
    // With units 0, 1 and 2 and unit 1 excluded, a start at 0 returns 0 and moves on to 2; the
    // next step returns 2 and wraps round to 0.
    _lastAdIndex = FirstInRotationFrom(_adIDIndex).value();
    _adIDIndex = FirstInRotationFrom(_lastAdIndex + 1).value();
    return _lastAdIndex;
}

std::optional<int> RewardeddAd::FirstInRotationFrom(int adIndex) const {
    const int count = Count(_rewardedAdUnits);
    for (int step = 0; step < count; ++step) {
        const int index = (adIndex + step) % count;
        if (!_rewardedAdUnits[index].ExcludeFromAutoplay) return index;
    }
    return std::nullopt;
}

void RewardeddAd::ShowRewardedAd(int adIndex, bool reload, ShowActions actions) {
    const bool byIndex = adIndex != AdManager::kAnyUnit;
    if (reload && !byIndex) {
        Extend(actions.onAdClose, [this] { Reload(); });
        Extend(actions.onViewFail, [this] { Reload(); });
    }
    const int index = byIndex ? adIndex : _lastAdIndex;
    // Logging looks the unit up with at(), so a bad index throws here, before the unchecked access
    // below.
    LogUnit("Showing Rewarded ad at index", index);
    _rewardedAdUnits[index].ShowRewardedAd(reload && byIndex, actions);
}

void RewardeddAd::InstantRewarded(int adIndex, LoadActions load, const ShowActions& show) {
    RewardedAdUnit& unit = _rewardedAdUnits.at(adIndex);
    const auto showNow = [this, &unit, adIndex, show] {
        LogUnit("Showing Instant Rewarded ad at index", adIndex);
        unit.ShowRewardedAd(false, show);
    };
    if (unit.IsAdAvailable()) {
        LogUnit(kAlreadyLoaded, adIndex);
        showNow();
    } else {
        // The unit keeps this extended action after a success, so a later retry from its kept
        // actions would also show the ad at once.
        Extend(load.onLoadSuccess, showNow);
        LogUnit("Loading Instant Rewarded Ad at Index", adIndex);
        unit.LoadRewardedAd(false, std::move(load));
    }
}

void RewardeddAd::LogUnit(std::string_view what, int adIndex) const {
    Log::Info("{} : {} with ID : {}", what, adIndex, _rewardedAdUnits.at(adIndex).AdUnitID);
}

}  // namespace brumvale
