/*
 * Passes the game's requests for ads and analytics on to AdsManager and FirebaseManager. A
 * rewarded ad starts in Request, which notes the code in `Option`; when the ad is granted,
 * RewardedCallBack runs the function that SetReward registered for that code. Update watches for
 * the return from the background to show an app-open ad. The banner methods share `TopBannerIndex`
 * and `isTopBanner`, which decide how banners make way for the MRect banner.
 */
#include "game/services/AdsHandler.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Outside.h"
#include "engine/scene/AppWide.h"
#include "engine/timing/Time.h"
#include "game/core/RemoteConfig.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseManager.h"

namespace brumvale {
namespace {

constexpr float kBannerSeconds = 60;
constexpr double kEarliestAppOpenAd = 3;
constexpr int kAdaptiveBanner = 1;
constexpr int kTopPosition = 0;
constexpr int kBottomCenterPosition = 1;

}  // namespace

void AdsHandler::Track(std::string_view message) {
    if (Instance) Instance->LogEvent(message);
}

void AdsHandler::Request(RewardCode code) {
    if (!Instance) return;
    // Must be set before the ad is shown, because the callback carries no code and reads `Option`
    // when it runs.
    Instance->Option = code;
    Instance->RVD();
}

void AdsHandler::SetReward(RewardCode code, std::function<void()> reward) {
    rewards[code] = std::move(reward);
}

void AdsHandler::Awake() {
    BecomeAppWide(*this, Instance);
}

void AdsHandler::Start() {
    StartRoutine(AnnounceStart());
}

void AdsHandler::Update() {
    const bool inBackground = Outside().device.inBackground;
    // The exchange stores the new state and yields the old one, so this is true only in the single
    // frame where background turns to foreground.
    const bool returned = std::exchange(wasInBackground, inBackground) && !inBackground;
    // A return within the first 3 seconds shows no ad.
    if (!returned || Time::RealNow() <= kEarliestAppOpenAd) return;
    Log::Info("DoubleAd");
    AdsManager::Instance->Show_AppOpen();
}

void AdsHandler::OnDestroy() {
    // The table is static, so an instance other than the current one must not empty it when it
    // goes.
    if (Instance == this) rewards.clear();
}

Routine AdsHandler::AnnounceStart() {
    // Listeners of `onNetworksInitialized` hear nothing until this wait is over.
    co_await AdsManager::WaitForAdLoading();
    onNetworksInitialized.Raise();
    Log::Info("All Ads Loaded => can move to new scene");
}

void AdsHandler::RVD() {
    Log::Info("In RVD");
    AdsManager::Instance->ShowRewarded(true, {.onRewardGranted = [this] { RewardedCallBack(); }});
}

void AdsHandler::RewardedCallBack() {
    Log::Error("RewardedCallBack : {}", static_cast<int>(Option));
    if (Option == RewardCode::StaffSpeed) Log::Error("RewardedCallBack 0");
    // A code with no registered reward pays nothing, where `at` alone would throw.
    if (HasReward(Option)) rewards.at(Option)();
}

void AdsHandler::LogEvent(std::string_view message) {
    FirebaseManager::Main->LogEvent(message);
}

void AdsHandler::Interstitial() {
    AdsManager::Instance->ShowInterstitial(0);
}

void AdsHandler::Interstitial_Splash_Gameplay() {
    AdsManager::Instance->ShowInterstitial_Splash_Gameplay(0);
}

void AdsHandler::ShowBanner() {
    if (RemoteConfig::ShowBanner) StartRoutine(BannerLoop());
}

Routine AdsHandler::BannerLoop() {
    // Has no exit of its own: the banner is shown for 60 seconds, hidden for a frame and shown
    // again.
    while (true) {
        ShowAdaptiveBanner(kAdaptiveBanner);
        co_await Seconds{kBannerSeconds};
        HideAdaptiveBanner(kAdaptiveBanner);
        co_await NextFrame{};
    }
}

void AdsHandler::ShowSmartBanner(int adIndex) {
    // Remembered so that the MRect methods can hide this banner and bring the same one back.
    TopBannerIndex = adIndex;
    AdsManager::Instance->ShowBanner(adIndex);
}

void AdsHandler::HideSmartBanner(int adIndex) {
    TopBannerIndex = adIndex;
    AdsManager::Instance->HideBanner(adIndex);
}

// Unlike ShowSmartBanner, leaves `TopBannerIndex` as it is, so the banner loop does not change
// which banner the MRect methods act on.
void AdsHandler::ShowAdaptiveBanner(int adIndex) {
    AdsManager::Instance->ShowBanner(adIndex);
}

void AdsHandler::HideAdaptiveBanner(int adIndex) {
    AdsManager::Instance->HideBanner(adIndex);
}

void AdsHandler::ShowMRectBanner(int adIndex) {
    AdsManager::Instance->ShowMRectBanner(adIndex);
    // An adaptive banner at the top is moved down and stays visible; otherwise the remembered
    // smart banner is hidden. HideMRectBanner undoes whichever was done.
    if (isTopBanner) {
        UpdateAdaptiveBannerPosition_BottomCenter();
    } else {
        HideSmartBanner(TopBannerIndex);
    }
}

void AdsHandler::HideMRectBanner(int adIndex) {
    AdsManager::Instance->HideMRectBanner(adIndex);
    if (isTopBanner) {
        UpdateAdaptiveBannerPosition_Top();
    } else {
        ShowSmartBanner(TopBannerIndex);
    }
}

void AdsHandler::UpdateAdaptiveBannerPosition_Top() {
    TopBannerIndex = kAdaptiveBanner;
    // Nothing sets this back to false, so from the first call on the MRect methods move the
    // adaptive banner instead of hiding the smart one.
    isTopBanner = true;
    UpdateBannerPosition_Top(kAdaptiveBanner, kTopPosition);
}

// Leaves `isTopBanner` set, which is how HideMRectBanner knows to return the banner to the top.
void AdsHandler::UpdateAdaptiveBannerPosition_BottomCenter() {
    UpdateBannerPosition_BottomCenter(kAdaptiveBanner, kBottomCenterPosition);
}

void AdsHandler::UpdateBannerPosition_Top(int adIndex, int pos) {
    AdsManager::Instance->ToggleBannerPosition(adIndex, pos);
}

// Makes the same call as UpdateBannerPosition_Top; `pos` alone decides where the banner goes.
void AdsHandler::UpdateBannerPosition_BottomCenter(int adIndex, int pos) {
    AdsManager::Instance->ToggleBannerPosition(adIndex, pos);
}

void AdsHandler::DummyLoading() {
    Log::Info("DummyLoading called");
}

}  // namespace brumvale
