#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/services/RewardCode.h"

namespace brumvale {

/// The game's one door to ads and analytics. App-wide.
class AdsHandler : public Component {
public:
    static inline Handle<AdsHandler> Instance;

    /// `LogEvent`, or nothing where there is no facade.
    static void Track(std::string_view message);
    /// Sets `Option` and calls `RVD`, or nothing where there is no facade.
    static void Request(RewardCode code);

    /// Says what `code` pays, in place of what it paid before. The scene's builders call it at every load, before the
    /// facade is awake; `reward` should hold handles, as it outlives the scene.
    static void SetReward(RewardCode code, std::function<void()> reward);
    static bool HasReward(RewardCode code) { return rewards.contains(code); }

    /// Asks for a rewarded ad. The only answer is the reward, for whatever `Option` holds by then.
    void RVD();
    void RewardedCallBack();

    void LogEvent(std::string_view message);

    void Interstitial();
    void Interstitial_Splash_Gameplay();

    /// Starts one more banner loop.
    void ShowBanner();
    void ShowSmartBanner(int adIndex);
    void HideSmartBanner(int adIndex);
    void ShowAdaptiveBanner(int adIndex);
    void HideAdaptiveBanner(int adIndex);
    void ShowMRectBanner(int adIndex);
    void HideMRectBanner(int adIndex);
    void UpdateAdaptiveBannerPosition_Top();
    void UpdateAdaptiveBannerPosition_BottomCenter();
    void UpdateBannerPosition_Top(int adIndex, int pos);
    void UpdateBannerPosition_BottomCenter(int adIndex, int pos);

    void DummyLoading();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    RewardCode Option{};
    int coinsToAdd = 0;
    int diamondsToAdd = 0;
    const bool adsRemoved = false;
    Event<> onNetworksInitialized;

private:
    Routine AnnounceStart();
    Routine BannerLoop();

    static inline std::map<RewardCode, std::function<void()>> rewards;

    int TopBannerIndex = 0;
    bool isTopBanner = false;
    bool wasInBackground = false;
};

}  // namespace brumvale
