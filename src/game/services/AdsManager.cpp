/*
 * Chooses between a main and a fallback ad source, passes the request to `AdManager` and reports
 * it through `FirebaseManager`. A rewarded click enters at `ShowRewarded`, which checks both
 * sources, logs the click and hands the chosen unit to `Show_Rewarded`, where outcome events are
 * hooked onto the caller's actions. Interstitial and banner calls go through `LogCall` before
 * availability is looked at, so a call that shows nothing is still counted.
 */
#include "game/services/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/services/ConnectionDetector.h"
#include "game/services/FirebaseManager.h"
#include "game/services/ads/AdManager.h"

namespace brumvale {
namespace {

constexpr float kOfflineStartDelay = 1;

}  // namespace

void AdsManager::Awake() {
    if (!Instance) Instance = this;
    Scene::KeepAcrossLoads(Owner());
}

Routine AdsManager::WaitForAdLoading() {
    // Sampled before the wait, so the extra second depends on the network at the time of the call,
    // even if that changes while analytics starts.
    const bool reachable = ConnectionDetector::Main->InternetReachable();
    co_await Until{[] { return FirebaseManager::Main->Initialized(); }};
    if (!reachable) co_await Seconds{kOfflineStartDelay};
}

void AdsManager::ShowRewarded(bool reload, const ShowActions& actions) {
    Log::Info("In show ShowRewarded");
    const bool mainReady = IsRewardedAvailable(RVD_Type.Main_Ad, kMainUnit);
    const bool fallbackReady = IsRewardedAvailable(RVD_Type.Fallback_Ad, kFallbackUnit);
    RVD_OnlineOffline_Events();
    LogRewardedClick(mainReady || fallbackReady);

    if (mainReady) {
        // The copy gets the fallback step while `actions` stays as the caller gave it, so a
        // fallback that fails does not start another one. The caller's own `onViewFail` runs
        // first, then the fallback is shown.
        ShowActions withFallback = actions;
        Extend(withFallback.onViewFail, [this, reload, actions] {
            Show_Rewarded(RVD_Type.Fallback_Ad, kFallbackUnit, reload, actions, "viewfail_fallback_rewarded");
        });
        Show_Rewarded(RVD_Type.Main_Ad, kMainUnit, reload, std::move(withFallback), "");
    } else if (fallbackReady) {
        Show_Rewarded(RVD_Type.Fallback_Ad, kFallbackUnit, reload, actions, "fallback_rewarded");
    } else {
        // Sent only while ads can be served, which keeps offline clicks out of the count of
        // missing fallback ads.
        if (CheckCanShowAd(RVD_Type.Fallback_Ad)) LogEvent("fallback_rewarded_not_available", this);
        // Nothing will play: the layer's notice tells the player whether to wait or to go online.
        AdManager::Main->_onAdNotAvailable.Raise();
    }
}

void AdsManager::Show_Rewarded(AD_TYPE ad_Type, int adIndex, bool reload, ShowActions actions,
                               const std::string& FirebaseKey) {
    if (!FirebaseKey.empty()) {
        LogEvent(FirebaseKey);
        // The key is captured by value because these actions can run after this call has returned.
        // With "fallback_rewarded" they send "fallback_rewarded_close", "fallback_rewarded_showed"
        // and "fallback_rewarded_failed".
        Extend(actions.onAdClose, [this, FirebaseKey] { LogEvent(FirebaseKey + "_close", this); });
        Extend(actions.onViewSuccess, [this, FirebaseKey] { LogEvent(FirebaseKey + "_showed", this); });
        Extend(actions.onViewFail, [this, FirebaseKey] { LogEvent(FirebaseKey + "_failed", this); });
    }
    if (ad_Type == AD_TYPE::ADMOB) AdManager::Main->DisplayRewardedAd(adIndex, reload, std::move(actions));
}

void AdsManager::RVD_OnlineOffline_Events() {
    if (!ConnectionDetector::Main->Available()) return LogEvent("Game_RVD_Offline_Click", this);
    LogEvent("Game_RVD_Online_Click", this);
    // The flag is true while the spacing runs. With three seconds, clicks at 0, 1 and 4 seconds
    // send the unique event at 0 and 4.
    if (IsEventTimerDeactive) return;
    LogEvent("Game_RVD_Online_Unq_Click", this);
    StartRoutine(SpaceUniqueClicks());
}

Routine AdsManager::SpaceUniqueClicks() {
    IsEventTimerDeactive = true;
    co_await Seconds{EventTimerVal};
    IsEventTimerDeactive = false;
}

void AdsManager::LogRewardedClick(bool anyAvailable) {
    LogEvent("rewarded_click", this);
    if (!EitherCanShow(RVD_Type)) return LogEvent("offline_rewarded_click", this);

    LogEvent(anyAvailable ? "rewarded_available" : "rewarded_not_available", this);
    LogEvent("online_rewarded_click", this);
    // Two misses in a row send "RVD_AdNotAvailable1" and "RVD_AdNotAvailable2"; a hit resets the
    // streak, so the next miss sends 1 again. Offline clicks have returned above and leave the
    // streak as it is.
    AdNotAvailable = anyAvailable ? 0 : AdNotAvailable + 1;
    if (!anyAvailable) LogEvent(fmt::format("RVD_AdNotAvailable{0}", AdNotAvailable), this);
}

void AdsManager::ShowInterstitial(int adIndex) {
    Log::Info("In show Intertitial");
    CallInterstitial(Interstitial_Type, adIndex);
}

void AdsManager::ShowInterstitial_Splash_Gameplay(int adIndex) {
    CallInterstitial(Interstitial_Type_Splash, adIndex);
}

void AdsManager::CallInterstitial(const AD_Type& sources, int adIndex) {
    LogCall("interstitial_call", sources);
    if (IsInterstitialAvailable(sources.Main_Ad, adIndex) || IsInterstitialAvailable(sources.Fallback_Ad, adIndex))
        return;
    if (CheckCanShowAd(sources.Fallback_Ad)) LogEvent("fallback_interstitial_not_available", this);
}

void AdsManager::ToggleBanner(const std::string& call, const AD_Type& sources, int adIndex, bool show) {
    LogCall(call, sources);
    if (IsBannerAvailable(sources.Main_Ad, adIndex) || IsBannerAvailable(sources.Fallback_Ad, adIndex)) {
        AdManager::Main->ToggleBannerAd(adIndex, show);
    }
}

void AdsManager::ToggleBannerPosition(int adIndex, int adPosition) {
    if (Banner_Type.Main_Ad == AD_TYPE::ADMOB) AdManager::Main->SetBannerAdPosition(adIndex, adPosition);
}

void AdsManager::LogCall(const std::string& call, const AD_Type& sources) {
    LogEvent(call, this);
    // For "banner_call" this sends "online_banner_call" if either source can show ads, otherwise
    // "offline_banner_call".
    LogEvent((EitherCanShow(sources) ? "online_" : "offline_") + call, this);
}

bool AdsManager::EitherCanShow(const AD_Type& sources) {
    return CheckCanShowAd(sources.Main_Ad) || CheckCanShowAd(sources.Fallback_Ad);
}

bool AdsManager::CheckCanShowAd(AD_TYPE adType) {
    return adType == AD_TYPE::ADMOB && AdManager::Main->CanShowAd();
}

bool AdsManager::IsRewardedAvailable(AD_TYPE adType, int adIndex) {
    return adType == AD_TYPE::ADMOB && AdManager::Main->IsRewardedAvailable(adIndex);
}

bool AdsManager::IsInterstitialAvailable(AD_TYPE adType, int adIndex) {
    return adType == AD_TYPE::ADMOB && AdManager::Main->IsInterstitialAvailable(adIndex);
}

bool AdsManager::IsBannerAvailable(AD_TYPE adType, int adIndex) {
    return adType == AD_TYPE::ADMOB && AdManager::Main->IsBannerAvailable(adIndex);
}

void AdsManager::LogEvent(std::string_view eventName) {
    FirebaseManager::Main->LogEvent(eventName);
}

// Names sent with a sender keep their capitals, as in "Game_RVD_Online_Click"; the overload
// without one has them lowered.
void AdsManager::LogEvent(std::string_view eventName, const Component* sender) {
    FirebaseManager::Main->LogEvent(eventName, sender);
}

}  // namespace brumvale
