#pragma once

#include <memory>
#include <string>

#include "game/services/ads/AdActions.h"
#include "game/services/ads/LoadBackOff.h"
#include "platform/LoadedAd.h"

namespace brumvale {

/// One rewarded unit: holds at most one ad, loads it, shows it and hands every outcome to the next frame.
/// It must not move once it has been asked to load.
class RewardedAdUnit {
public:
    explicit RewardedAdUnit(std::string id, bool excluded = false)
        : AdUnitID(std::move(id)), ExcludeFromAutoplay(excluded) {}

    bool IsAdAvailable() const { return _rewardedAd && _rewardedAd->CanShow(); }

    /// With `reload`, a failed load is retried until one succeeds.
    void LoadRewardedAd(bool reload, LoadActions actions);
    /// With `reload`, the unit loads again once the ad has closed or failed.
    void ShowRewardedAd(bool reload, const ShowActions& actions);

    void Reload() { LoadRewardedAd(_reloadOnLoadFail, kept); }
    void DestroyRewardedAd(bool stopReloading);
    void ResetReloadRequests() { backOff.Reset(); }

    std::string AdUnitID;
    bool ExcludeFromAutoplay;  ///< The rotation skips this unit.

private:
    void OnLoaded(std::unique_ptr<LoadedAd> ad, const AdAction& onLoadSuccess);
    void OnLoadFailed(const std::string& error, bool reload, const AdAction& onLoadFail);
    LoadedAd::Listener ListenerFor(const ShowActions& actions);
    void EndShowing();
    void CheckAndPerformReload();

    std::unique_ptr<LoadedAd> _rewardedAd;
    LoadActions kept;  ///< Of each kind, the action that was last called for.
    LoadBackOff backOff;
    bool _reloadOnLoadFail = false;
    bool _reloadAfterCompletion = false;
};

}  // namespace brumvale
