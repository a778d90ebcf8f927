#pragma once

#include "engine/scene/Component.h"
#include "game/services/ads/AdManager.h"

namespace brumvale {

class Button;

/// When a `RewardedAdButton` loads its ad.
enum class LoadingTypes {
    Custom,   ///< Only on `LoadAd`.
    Awake,    ///< When it is created.
    Enable,   ///< Each time it is enabled.
    Instant,  ///< At the press; this needs a unit of its own.
};

/// Makes the button on its object play a rewarded ad, and greys it out while no ad can be shown.
class RewardedAdButton : public Component {
public:
    void LoadAd();
    void DisplayAd();
    void SetIndex(int adIndex) { _adIndex = adIndex; }
    void SetReload(bool reload) { _reload = reload; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    LoadingTypes _loadingType = LoadingTypes::Custom;
    Event<> _onAdRequested;
    Event<> _onLoadSuccess;
    Event<> _onLoadFail;
    Event<> _onAdOpen;
    Event<> _onAdClose;
    Event<> _onViewSuccess;
    Event<> _onViewFail;
    Event<> _onRewardGranted;

private:
    /// The ad layer keeps these actions, and outlives the button.
    AdAction RaisingWhileAlive(Event<> RewardedAdButton::*event);
    LoadActions OnLoad();
    ShowActions OnShow();

    int _adIndex = AdManager::kAnyUnit;
    bool _reload = false;
    Handle<Button> _button;
};

}  // namespace brumvale
