/*
 * Fetches tuning values from the remote service once at Start and writes them into static fields
 * that other code can read at any moment. Until a response is applied, or when initializing or
 * signing in fails, the fields keep what they held. As statics they outlive the component, so
 * OnDestroy puts the built-in values back.
 */
#include "game/core/RemoteConfig.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Outside.h"
#include "engine/scene/AppWide.h"
#include "engine/timing/Await.h"

namespace brumvale {
namespace {

/// A number from outside may not fit, and converting it unchecked is undefined.
template <class T>
T Fit(double value) {
    // Uses lowest() because min() of a float is its smallest positive value. As an int, 3e9
    // becomes 2147483647.
    return static_cast<T>(std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

}  // namespace

void RemoteConfig::RestoreBuiltInValues() {
    ShowVideo = false;
    ShowBanner = true;
    ShowSplashInter = true;
    inGameAdTime = kInGameAdTime;
    BoosterTimerForFree = kBoosterTimerForFree;
    BoosterCounterForFree = kBoosterCounterForFree;
    BoosterTimerForAd = kBoosterTimerForAd;
}

void RemoteConfig::Awake() {
    BecomeAppWide(*this, instance);
}

void RemoteConfig::Start() {
    StartRoutine(Fetch());
}

void RemoteConfig::OnDestroy() {
    // A duplicate that is destroyed must not reset the values while the registered instance lives
    // on.
    if (instance == this) RestoreBuiltInValues();
}

Routine RemoteConfig::Fetch() {
    RemoteSettings& service = *Outside().remoteSettings;
    // Offline, only initializing and signing in are skipped; the fetch still runs, and the origin
    // of its response decides what is applied.
    if (Outside().network->IsReachable()) {
        bool succeeded = false;
        co_await Await(service.Initialize(), succeeded);
        if (succeeded && !service.IsSignedIn()) co_await Await(service.SignInAnonymously(), succeeded);
        if (!succeeded) co_return;
    }
    RemoteValues response;
    co_await Await(service.Fetch(), response);
    ApplyRemoteConfig(std::move(response));
}

void RemoteConfig::ApplyRemoteConfig(RemoteValues response) {
    // A default response leaves the other settings as they are. ShowVideo is not read from the
    // response in either branch.
    if (response.origin == RemoteValues::Origin::Default) {
        ShowVideo = false;
    } else {
        // A missing key reads as 0, which switches its feature off.
        auto& values = response.values;
        inGameAdTime = Fit<float>(values["inGameAdTime"]);
        ShowBanner = values["ShowBanner"] != 0;
        ShowSplashInter = values["ShowSplashInter"] != 0;
        BoosterTimerForFree = Fit<float>(values["BoosterTimerForFree"]);
        BoosterCounterForFree = Fit<int>(values["BoosterCounterForFree"]);
        BoosterTimerForAd = Fit<float>(values["BoosterTimerForAd"]);
    }
    Log::Error("ShowVideo : {}", ShowVideo);
    Log::Error("inGameAdTime : {}", inGameAdTime);
    Log::Error("ShowBanner : {}", ShowBanner);
    Log::Error("ShowSplashInter : {}", ShowSplashInter);
}

}  // namespace brumvale
