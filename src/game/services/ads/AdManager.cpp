/*
 * Runs the start-up of the ad layer and stands between callers and the rewarded format.
 * `StartGate` waits for a connection, has consent gathered and the network started, and from then
 * on drains the queue of deferred loads after each reconnection. Loads and shows pass through
 * `CanShowAd`: a load that fails it is queued, while a show that fails it raises
 * `_onAdNotAvailable`.
 */
#include "game/services/ads/AdManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Outside.h"
#include "engine/scene/AppWide.h"
#include "engine/timing/MainThread.h"
#include "game/services/ConnectionDetector.h"
#include "game/services/ads/AdMobInitialization.h"
#include "game/services/ads/RewardeddAd.h"

namespace brumvale {

void AdManager::Awake() {
    if (!BecomeAppWide(*this, Main)) return;
    for (const auto& child : Owner().Children()) {
        if (!_adMobInit) _adMobInit = child->Get<AdMobInitialization>();
        if (!_rewardeddAd) _rewardeddAd = child->Get<RewardeddAd>();
    }
}

void AdManager::Start() {
    StartRoutine(StartGate());
}

Routine AdManager::StartGate() {
    // Below the memory minimum the network is not started from here, so `_initialized` stays false
    // and loads remain queued.
    if (Outside().device.memoryMb < _minimumRamRequired) co_return;
    Outside().ads->RaiseEventsOnMainThread();

    co_await ConnectionDetector::Main->WaitForConnection();
    // The callback must be in place before consent is checked, since the end of that check lets
    // the network start and call back.
    _adMobInit->_initializationCallback = [this] { _initialized = true; };
    _adMobInit->CheckGDPRConsent();
    co_await _waitForInitialization();

    while (true) {
        while (!_adLoadRequests.empty()) {
            // A load that still cannot be served puts itself at the back of the queue, and the
            // pause below spaces out the attempts.
            Guarded("deferred ad load", TakeFirst(_adLoadRequests));
            co_await Seconds{_loadRequestsDelay};
        }
        // Once initialized, `CanShowAd` fails only without a connection, so new entries are
        // expected after a loss and are drained on the return.
        co_await ConnectionDetector::Main->WaitForDisconnection();
        co_await ConnectionDetector::Main->WaitForConnection();
    }
}

bool AdManager::CanShowAd() const {
    return _initialized && ConnectionDetector::Main->Available();
}

void AdManager::LoadRewardedAd(int adIndex, const LoadActions& actions) {
    if (!_rewardeddAd) return;
    if (CanShowAd()) {
        _rewardeddAd->LoadRewardedAd(adIndex, actions);
    } else {
        // The deferred action calls this method again, so the conditions are checked afresh when
        // it runs.
        _adLoadRequests.emplace_back([this, adIndex, actions] { LoadRewardedAd(adIndex, actions); });
    }
}

void AdManager::DisplayRewardedAd(int adIndex, bool reload, ShowActions actions) {
    if (!_rewardeddAd) return;
    RewardedAdEvents.OnAdCalled.Raise();
    if (!CanShowAd() || !_rewardeddAd->IsAdAvailable(adIndex)) {
        _onAdNotAvailable.Raise();
        return;
    }
    // The caller's failure action runs first, then the notice is raised.
    Extend(actions.onViewFail, Raising(_onAdNotAvailable));
    _rewardeddAd->ShowRewardedAd(adIndex, reload, std::move(actions));
}

void AdManager::InstantRewardedAd(int adIndex, LoadActions load, ShowActions show) {
    if (!_rewardeddAd) return;
    RewardedAdEvents.OnAdCalled.Raise();
    // Asks whether the unit exists, not whether its ad is loaded, because this path can load it
    // first.
    if (!CanShowAd() || !_rewardeddAd->HasUnit(adIndex)) {
        _onAdNotAvailable.Raise();
        return;
    }
    _onInstantAdLoading.Raise();
    // Shared by a failed load and a failed view. The loading state is ended before the notice is
    // raised.
    const auto giveUp = [this] {
        _onInstantAdFinished.Raise();
        _onAdNotAvailable.Raise();
    };
    Extend(load.onLoadFail, giveUp);
    Extend(show.onViewFail, giveUp);
    Extend(show.onAdClose, Raising(_onInstantAdFinished));
    _rewardeddAd->InstantRewarded(adIndex, std::move(load), show);
}

bool AdManager::IsRewardedAvailable(int adIndex) const {
    return _rewardeddAd->IsAdAvailable(adIndex);
}

int AdManager::LastRewardedAdIndex() const {
    return _rewardeddAd->LastAdIndex();
}

RoutineHandle AdManager::ReloadAd(float reloadDelay, AdAction reloadMethod, AdAction noConnectionCallback) {
    return StartRoutine(ReloadAfter(reloadDelay, std::move(reloadMethod), std::move(noConnectionCallback)));
}

Routine AdManager::ReloadAfter(float delay, AdAction reloadMethod, AdAction noConnectionCallback) {
    co_await Seconds{delay};
    // Checked after the delay, so a connection lost in the meantime moves the reload to the queue.
    if (!CanShowAd()) {
        if (reloadMethod) _adLoadRequests.push_back(std::move(reloadMethod));
        if (noConnectionCallback) noConnectionCallback();
    } else if (reloadMethod) {
        reloadMethod();
    }
}

void AdManager::BroadcastAdResult(AdAction adEvent) {
    if (adEvent) MainThread::Post(std::move(adEvent));
}

AdRequest AdManager::GenerateAdRequest(bool collapsible, AdAction adRequestEvent) {
    // The event is posted, not run here, so the caller has its request before the event fires.
    BroadcastAdResult(std::move(adRequestEvent));
    return {.collapsible = collapsible};
}

}  // namespace brumvale
