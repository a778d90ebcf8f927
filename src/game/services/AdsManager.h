#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/services/ads/AdActions.h"

namespace brumvale {

/// A source of ads.
enum class AD_TYPE { ADMOB };

struct AD_Type {
    AD_TYPE Main_Ad = AD_TYPE::ADMOB;
    AD_TYPE Fallback_Ad = AD_TYPE::ADMOB;
};

/// Routes each placement to its main or fallback source and sends its analytics events. The one source has no banners
/// and no interstitials, so those placements only send their events. It lives on the facade's object.
class AdsManager : public Component {
public:
    static constexpr int kMainUnit = 0;
    static constexpr int kFallbackUnit = 1;

    static inline Handle<AdsManager> Instance;

    void ShowRewarded(bool reload, const ShowActions& actions);
    /// Unless it is empty, `FirebaseKey` is sent as an event, and again with a suffix for each outcome.
    void Show_Rewarded(AD_TYPE ad_Type, int adIndex, bool reload, ShowActions actions, const std::string& FirebaseKey);

    void ShowInterstitial(int adIndex);
    void ShowInterstitial_Splash_Gameplay(int adIndex);
    void Show_AppOpen() {}

    void ShowBanner(int adIndex) { ToggleBanner("banner_call", Banner_Type, adIndex, true); }
    void HideBanner(int adIndex) { ToggleBanner("hide_banner_call", Banner_Type, adIndex, false); }
    void ShowMRectBanner(int adIndex) { ToggleBanner("mrect_banner_call", MRectBanner_Type, adIndex, true); }
    void HideMRectBanner(int adIndex) { HideBanner(adIndex); }
    void ToggleBannerPosition(int adIndex, int adPosition);

    static bool CheckCanShowAd(AD_TYPE adType);
    static bool IsRewardedAvailable(AD_TYPE adType, int adIndex);
    static bool IsInterstitialAvailable(AD_TYPE adType, int adIndex);
    static bool IsBannerAvailable(AD_TYPE adType, int adIndex);

    static void LogEvent(std::string_view eventName);
    static void LogEvent(std::string_view eventName, const Component* sender);

    /// Ends when the services have started.
    static Routine WaitForAdLoading();

    void Awake() override;

    AD_Type Banner_Type;
    AD_Type MRectBanner_Type;
    AD_Type Interstitial_Type_Splash;
    AD_Type Interstitial_Type;
    AD_Type RVD_Type;

private:
    static constexpr float EventTimerVal = 3;

    static bool EitherCanShow(const AD_Type& sources);

    void RVD_OnlineOffline_Events();
    Routine SpaceUniqueClicks();
    void LogRewardedClick(bool anyAvailable);

    /// Sends `call`, then `call` marked online or offline.
    void LogCall(const std::string& call, const AD_Type& sources);
    void CallInterstitial(const AD_Type& sources, int adIndex);
    void ToggleBanner(const std::string& call, const AD_Type& sources, int adIndex, bool show);

    int AdNotAvailable = 0;  ///< Clicks in a row that found no ad.
    bool IsEventTimerDeactive = false;
};

}  // namespace brumvale
