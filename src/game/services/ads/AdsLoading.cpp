/*
 * Shows the player why no ad is playing: a short notice while ads load, or a no-internet panel
 * that closes itself when the network returns. It also switches the loading and wait displays,
 * each guarded by a flag against being opened twice, and opens the device's network settings.
 */
#include "game/services/ads/AdsLoading.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Outside.h"
#include "game/services/ConnectionDetector.h"
#include "game/services/FirebaseManager.h"
#include "game/services/ShortNotice.h"

namespace brumvale {
namespace {

constexpr float kShortNoticeSeconds = 1.25f;

}  // namespace

void AdsLoading::OnAdNotAvailable() {
    // This asks for a network, not for a successful probe, so a device with a network but no
    // working internet gets the loading notice.
    if (ConnectionDetector::Main->InternetReachable()) {
        ShortNotice::Show(noRewardedCopy, "Ads are loading..", kShortNoticeSeconds);
        return;
    }
    _noInternet->SetActive(true);
    FirebaseManager::Main->LogEvent("no_internet_visit", this);
    // Ends the wait of an earlier call, so repeated calls do not each send "internet_connected".
    StopRoutine(noInternetRoutine);
    Owner().SetActive(true);  // An earlier `HideWait` would otherwise keep the wait from starting.
    noInternetRoutine = StartRoutine(WaitForNetwork());
}

Routine AdsLoading::WaitForNetwork() {
    co_await Until{[] { return ConnectionDetector::Main->InternetReachable(); }};
    FirebaseManager::Main->LogEvent("internet_connected", this);
    _noInternet->SetActive(false);
}

void AdsLoading::OpenWifiSettingsScreen(bool isWifi) {
    Intents& intents = *Outside().intents;
    if (!intents.HasSettingsScreens()) {
        Log::Warning("Wi-Fi settings can only be opened on Android devices.");
        return;
    }
    try {
        FirebaseManager::Main->LogEvent(isWifi ? "wifi_click" : "data_click", this);
        intents.OpenSettingsScreen(isWifi ? "android.settings.WIFI_SETTINGS"
                                          : "android.settings.DATA_ROAMING_SETTINGS");
    } catch (const std::exception& failure) {
        Log::Warning("Wifie Exception: {}", failure.what());
    }
}

void AdsLoading::DisplayLoading() {
    // `exchange` returns the old value, so a call while the display is up changes nothing and does
    // not prolong it.
    if (std::exchange(_isDisplayingLoading, true)) return;
    SetActive({Owner(), _noRewarded}, true);
    Invoke(&AdsLoading::HideLoading, _noRewardedDuration);
}

void AdsLoading::HideLoading() {
    SetActive({Owner(), _noRewarded}, false);
    _isDisplayingLoading = false;
}

void AdsLoading::DisplayWait() {
    // Unlike the loading display this one has no timer and stays until `HideWait` is called.
    if (std::exchange(_isDisplayingWait, true)) return;
    SetActive({Owner(), _wait}, true);
}

void AdsLoading::HideWait() {
    SetActive({Owner(), _wait}, false);
    _isDisplayingWait = false;
}

}  // namespace brumvale
