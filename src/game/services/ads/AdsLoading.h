#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Wired.h"

namespace brumvale {

/// Tells the player why an ad does not play, or that one is on its way. It hides its own object along with the waiting
/// indicator, so the no-internet panel belongs elsewhere.
class AdsLoading : public Component {
public:
    void OnAdNotAvailable();

    void DisplayWait();
    void HideWait();
    void DisplayLoading();

    void NotInternetClose() { _noInternet->SetActive(false); }
    void OpenWifiSettingsScreen(bool isWifi);

    Wired<Object> _noRewarded;
    Prefab noRewardedCopy;  ///< The recipe of `_noRewarded`.
    float _noRewardedDuration = 2;
    Wired<Object> _wait;
    Wired<Object> _noInternet;

private:
    void HideLoading();
    Routine WaitForNetwork();

    bool _isDisplayingLoading = false;
    bool _isDisplayingWait = false;
    RoutineHandle noInternetRoutine;
};

}  // namespace brumvale
