/*
 * Starts the attribution service after the ad layer reports itself initialized, and converts ad
 * revenue for it. `SetUp` passes the consent result on first, then initializes and starts the
 * service.
 */
#include "game/services/AppsFlyerManager.h"

#include <fmt/format.h>

#include "engine/core/Outside.h"
#include "engine/scene/Scene.h"
#include "game/services/ads/AdManager.h"

namespace brumvale {

void AppsFlyerManager::LogAdMob(double revenue) {
    // The division turns millionths into whole units: a revenue of 2500 is reported as 0.0025 USD.
    Outside().attribution->ReportAdRevenue(
        {.monetizationNetwork = "OTHER ADMOB", .currency = "USD", .revenue = revenue / LoadedAd::kMicrosPerUnit});
}

void AppsFlyerManager::Start() {
    StartRoutine(SetUp());
}

Routine AppsFlyerManager::SetUp() {
    co_await AdManager::Main->_waitForInitialization();
    PassConsentOn();

    Attribution& service = *Outside().attribution;
    // The handlers hold the service by reference, so it must outlive them.
    service.SetResponseHandlers(
        [&service](int status) { service.WriteLog(fmt::format("Request answered with status {}", status)); },
        [&service](int status) { service.WriteLog(fmt::format("In-app event answered with status {}", status)); });
    service.Initialize(_devKey);
    service.SetDebug(Outside().device.developmentBuild);
    service.Start();
    Scene::KeepAcrossLoads(Owner());
}

void AppsFlyerManager::PassConsentOn() {
    const ConsentStatus status = Outside().consent->Status();
    // For a status other than these two nothing is passed on, as there is no answer to report yet.
    if (status == ConsentStatus::Obtained) {
        Outside().attribution->SetConsent({.subjectToGdpr = true, .dataUsage = true, .adPersonalization = true});
    } else if (status == ConsentStatus::NotRequired) {
        Outside().attribution->SetConsent({.subjectToGdpr = false});
    }
}

}  // namespace brumvale
