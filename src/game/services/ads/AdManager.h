#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "game/services/ads/AdActions.h"
#include "game/services/ads/AdEvents.h"
#include "platform/AdNetwork.h"

namespace brumvale {

class AdMobInitialization;
class RewardeddAd;

/// The front of the ad layer: starts the ad network once the device is online and consent is gathered, and holds loads
/// back while ads cannot be served. Its formats are components on its children. App-wide.
class AdManager : public Component {
public:
    /// For a load, the next unit of the rotation; otherwise the unit last chosen for a load.
    static constexpr int kAnyUnit = -1;

    static inline Handle<AdManager> Main;

    bool CanShowAd() const;
    auto _waitForInitialization() const {
        return Until{[this] { return _initialized; }};
    }

    /// Loads now, or as soon as ads can be served.
    void LoadRewardedAd(int adIndex, const LoadActions& actions = {});
    void DisplayRewardedAd(int adIndex, bool reload, ShowActions actions);
    /// Shows the unit at once, or as soon as it has loaded.
    void InstantRewardedAd(int adIndex, LoadActions load, ShowActions show);
    bool IsRewardedAvailable(int adIndex) const;
    int LastRewardedAdIndex() const;

    // The layer carries no format but the rewarded one.
    bool IsInterstitialAvailable(int /*adIndex*/) const { return false; }
    bool IsBannerAvailable(int /*adIndex*/) const { return false; }
    void ToggleBannerAd(int /*adIndex*/, bool /*show*/) {}
    void SetBannerAdPosition(int /*adIndex*/, int /*adPosition*/) {}

    /// Runs `reloadMethod` after the delay; if ads cannot be served by then, defers it and runs the callback.
    RoutineHandle ReloadAd(float reloadDelay, AdAction reloadMethod, AdAction noConnectionCallback);
    /// Runs `adEvent` on the main thread in the next frame.
    static void BroadcastAdResult(AdAction adEvent);
    static AdRequest GenerateAdRequest(bool collapsible, AdAction adRequestEvent);

    void Awake() override;
    void Start() override;

    int _minimumRamRequired = 1024;  ///< In megabytes.
    float _loadRequestsDelay = 1;
    Event<> _onAdNotAvailable;
    Event<> _onInstantAdLoading;
    Event<> _onInstantAdFinished;

    bool RewardedAdActive = false;
    AdEvents RewardedAdEvents;
    AdEvents BannerAdEvents;
    AdEvents InterstitialAdEvents;
    AdEvents RewardedInterstitialAdEvents;
    AdEvents AppOpenAdEvents;

private:
    Routine StartGate();
    Routine ReloadAfter(float delay, AdAction reloadMethod, AdAction noConnectionCallback);

    Handle<AdMobInitialization> _adMobInit;
    Handle<RewardeddAd> _rewardeddAd;
    bool _initialized = false;
    std::deque<AdAction> _adLoadRequests;
};

}  // namespace brumvale
