/*
 * Takes the player through consent and then starts the ad network. Each consent step is a callback
 * that leads to the next or sets `_gdprConcluded`, and `StartNetwork` waits for that flag, so it
 * does not matter whether `Start` or `CheckGDPRConsent` comes first. When the network answers,
 * `AdManager` is told through `_initializationCallback` and the post-start list begins.
 */
#include "game/services/ads/AdMobInitialization.h"

#include <array>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Outside.h"
#include "engine/timing/Time.h"
#include "game/services/ads/AdManager.h"

namespace brumvale {
namespace {

std::string_view NameOf(ConsentStatus status) {
    // Indexed by the numeric value of the status, so the order must match `ConsentStatus`. A value
    // above 3 makes `at` throw.
    constexpr std::array kNames{"Undetermined", "NotRequired", "Required", "Obtained"};
    return kNames.at(static_cast<std::size_t>(status));
}

}  // namespace

void AdMobInitialization::CheckGDPRConsent() {
    Log::Info("Updating GDPR Consent Information...");
    Outside().consent->Update({.underAgeOfConsent = false},
                              std::bind_front(&AdMobInitialization::OnConsentUpdated, this));
}

void AdMobInitialization::OnConsentUpdated(const std::string& error) {
    if (!error.empty()) return ConcludeWithWarning(error);

    Consent& consent = *Outside().consent;
    Log::Info("GDPR Consent Status : {}", NameOf(consent.Status()));
    // Only `Required` needs the form; the other statuses end the check here.
    if (consent.Status() != ConsentStatus::Required) {
        _gdprConcluded = true;
        return;
    }
    Log::Info("Checking Consent Form Availability...");
    if (!consent.IsFormAvailable()) return ConcludeWithWarning("Consent Form Not Available");

    Log::Info("Consent Form Available! Loading Consent Form...");
    consent.LoadForm(std::bind_front(&AdMobInitialization::OnFormLoaded, this));
}

void AdMobInitialization::OnFormLoaded(const std::string& error) {
    if (!error.empty()) return ConcludeWithWarning(error);

    Log::Info("Consent Form Loaded Successfully! Showing Consent Form...");
    // Game time stands still while the form is up.
    AdManager::BroadcastAdResult([] { Time::SetScale(0); });
    Outside().consent->ShowForm(std::bind_front(&AdMobInitialization::OnFormDismissed, this));
}

void AdMobInitialization::OnFormDismissed(const std::string& error) {
    // Time is restored before the error is looked at, so a form that closes with an error does not
    // leave the game frozen.
    AdManager::BroadcastAdResult([] { Time::SetScale(1); });
    if (!error.empty()) return ConcludeWithWarning(error);

    Log::Info("Consent Gathered Successfully!");
    _gdprConcluded = true;
}

void AdMobInitialization::ConcludeWithWarning(const std::string& warning) {
    Log::Warning("{}", warning);
    // A failure also sets the flag, because `StartNetwork` would otherwise wait forever.
    _gdprConcluded = true;
}

void AdMobInitialization::Start() {
    StartRoutine(StartNetwork());
}

Routine AdMobInitialization::StartNetwork() {
    co_await Until{[this] { return _gdprConcluded; }};
    Log::Info("Initializing the ad network...");
    Outside().ads->Initialize(std::bind_front(&AdMobInitialization::OnNetworkStarted, this));
}

void AdMobInitialization::OnNetworkStarted(const std::vector<AdapterStatus>& adapters) {
    Log::Info("Ad network initialized successfully");
    for (const AdapterStatus& adapter : adapters) {
        if (adapter.ready) {
            Log::Info("Adapter : {} Initialized Successfully", adapter.name);
        } else {
            Log::Warning("Adapter : {} Failed to Initialize", adapter.name);
        }
    }
    // Runs before the post-start list, so `AdManager` already counts as initialized when the
    // entries' actions run.
    if (_initializationCallback) _initializationCallback();
    AdManager::BroadcastAdResult([this] { StartRoutine(OnInitializedRoutine()); });
}

Routine AdMobInitialization::OnInitializedRoutine() {
    for (const OnInitializedEvent& entry : _onInitializedEvents) {
        // Delays add up: entries with 2 and 3 seconds run about 2 and 5 seconds after the start.
        // An entry without an action still takes its delay.
        co_await Seconds{entry.Delay};
        if (entry.Action) entry.Action();
    }
}

}  // namespace brumvale
