/*
 * Loads one rewarded ad through the platform and shows it, passing outcomes to the caller's action
 * and then to the matching hook in AdManager's RewardedAdEvents. A load ends in OnLoaded or
 * OnLoadFailed, and a failure may start a retry through the back-off. A show ends in the closed or
 * the failed listener, which clears the shared RewardedAdActive flag and may load again. Both
 * kinds of reload use the actions in kept.
 */
#include "game/services/ads/RewardedAdUnit.h"

#include "engine/core/Log.h"
#include "engine/core/Outside.h"
#include "game/services/AppsFlyerManager.h"
#include "game/services/ads/AdManager.h"

namespace brumvale {
namespace {

/// The caller's action, then the layer's hook.
AdAction WithHook(AdAction action, Event<> AdEvents::*hook) {
    // The parameter is the unit's own copy of the caller's action, so the hook is added for this
    // one use and does not pile up in kept.
    Extend(action, Raising(AdManager::Main->RewardedAdEvents.*hook));
    return action;
}

void Broadcast(const AdAction& action, Event<> AdEvents::*hook) {
    AdManager::BroadcastAdResult(WithHook(action, hook));
}

}  // namespace

void RewardedAdUnit::LoadRewardedAd(bool reload, LoadActions actions) {
    // The old ad goes but the back-off count stays. A retry comes through here too, so a reset
    // would hold its waits at 2 s instead of letting them grow to 4 s and 8 s.
    DestroyRewardedAd(false);
    const std::string& id = Outside().device.developmentBuild ? Outside().accounts.testUnitId : AdUnitID;
    kept.onAdRequested = actions.onAdRequested;
    const AdRequest request =
        AdManager::GenerateAdRequest(false, WithHook(actions.onAdRequested, &AdEvents::OnAdRequested));

    Outside().ads->LoadRewarded(id, request,
                                [this, reload, actions](std::unique_ptr<LoadedAd> ad, const std::string& error) {
                                    // Only an ad without an error text counts as loaded; an ad
                                    // that comes with one is dropped.
                                    if (ad && error.empty()) {
                                        OnLoaded(std::move(ad), actions.onLoadSuccess);
                                    } else {
                                        OnLoadFailed(error, reload, actions.onLoadFail);
                                    }
                                });
}

void RewardedAdUnit::OnLoaded(std::unique_ptr<LoadedAd> ad, const AdAction& onLoadSuccess) {
    Log::Info("Rewarded Ad Loaded : {}", ad->Description());
    _rewardedAd = std::move(ad);
    ResetReloadRequests();
    kept.onLoadSuccess = onLoadSuccess;
    Broadcast(onLoadSuccess, &AdEvents::OnAdLoadSuccess);
}

void RewardedAdUnit::OnLoadFailed(const std::string& error, bool reload, const AdAction& onLoadFail) {
    Log::Warning("Error Loading Rewarded Ad : {}", error);
    _reloadOnLoadFail = reload;
    if (reload) {
        AdManager::BroadcastAdResult([this] { backOff.Retry([this] { Reload(); }); });
    } else {
        ResetReloadRequests();
    }
    kept.onLoadFail = onLoadFail;
    Broadcast(onLoadFail, &AdEvents::OnAdLoadFail);
}

void RewardedAdUnit::DestroyRewardedAd(bool stopReloading) {
    _rewardedAd.reset();
    if (stopReloading) ResetReloadRequests();
}

void RewardedAdUnit::ShowRewardedAd(bool reload, const ShowActions& actions) {
    // Stored even when no ad is ready, but that path returns with no action called and no reload,
    // as no show ends.
    _reloadAfterCompletion = reload;
    if (!IsAdAvailable()) {
        Log::Warning("Rewarded Ad Not Ready");
        return;
    }
    Log::Info("Showing Rewarded Ad");
    // Set before Show, so a show that fails has to clear the flag just as one that closes does;
    // both go through EndShowing.
    AdManager::Main->RewardedAdActive = true;
    _rewardedAd->Show(ListenerFor(actions));
}

LoadedAd::Listener RewardedAdUnit::ListenerFor(const ShowActions& actions) {
    LoadedAd::Listener listener;
    listener.opened = [action = actions.onAdOpen] {
        Log::Info("Rewarded ad opened.");
        Broadcast(action, &AdEvents::OnAdOpen);
        AdManager::Main->RewardedAdActive = true;
    };
    listener.impression = [action = actions.onViewSuccess] {
        Log::Info("Rewarded ad recorded an impression.");
        Broadcast(action, &AdEvents::OnAdViewSuccess);
    };
    listener.paid = [](std::int64_t micros) {
        AppsFlyerManager::LogAdMob(static_cast<double>(micros));
        Log::Info("Rewarded ad paid {}", micros / LoadedAd::kMicrosPerUnit);
    };
    listener.rewarded = [action = actions.onRewardGranted](const std::string& type, int amount) {
        Log::Info("Reward {} Granted : {}", type, amount);
        Broadcast(action, &AdEvents::OnRewardGranted);
    };
    listener.closed = [this, action = actions.onAdClose] {
        Log::Info("Rewarded ad closed.");
        Broadcast(action, &AdEvents::OnAdClose);
        EndShowing();
    };
    listener.failed = [this, action = actions.onViewFail](const std::string& error) {
        Log::Warning("Rewarded ad Failed to Show. {}", error);
        Broadcast(action, &AdEvents::OnAdViewFail);
        EndShowing();
    };
    return listener;
}

void RewardedAdUnit::EndShowing() {
    AdManager::Main->RewardedAdActive = false;
    CheckAndPerformReload();
}

// The reload after a show retries until it fills, whatever the unit's earlier loads did: otherwise one failure here
// would leave the unit empty for the rest of the run.
void RewardedAdUnit::CheckAndPerformReload() {
    // The parameter takes a copy of kept, so the load may overwrite the member's actions as it
    // goes.
    if (_reloadAfterCompletion) AdManager::BroadcastAdResult([this] { LoadRewardedAd(true, kept); });
}

}  // namespace brumvale
