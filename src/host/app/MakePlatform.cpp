/*
 * Turns the platform settings into a filled Platform. They are read from the assets folder
 * together with a file of the same name in the data folder, and each service is then built from
 * them. Accounts are checked before the first service is made. Analytics and attribution are built
 * even when switched off, but with an empty path.
 */
#include "host/app/MakePlatform.h"

#include <fmt/format.h>

#include "engine/storage/TuningFile.h"
#include "host/services/DesktopIntents.h"
#include "host/services/EmbeddedNetwork.h"
#include "host/services/FileAnalytics.h"
#include "host/services/FileAttribution.h"
#include "host/services/HouseAds.h"
#include "host/services/HouseConsent.h"
#include "host/services/LoggedNotifications.h"
#include "host/services/LoggedReview.h"
#include "host/services/SystemClock.h"
#include "host/services/SystemNetwork.h"
#include "host/services/WebRemoteSettings.h"

namespace brumvale {
namespace {

// ReadAccounts accepts exactly this many ids. Its message spells the number out, so the two must
// change together.
constexpr std::size_t kRewardedUnits = 3;

/// Only web links: the browser's launcher would open a file or a program just as readily.
std::string WebLink(const TuningFile& settings, std::string_view key) {
    std::string link = settings.String(key);
    // The comparison minds case, so a link that begins with capital letters is rejected too.
    if (!link.starts_with("https://") && !link.starts_with("http://")) settings.Reject(key, "an http or https link");
    return link;
}

Accounts ReadAccounts(const TuningFile& settings) {
    Accounts accounts{
        .storePage = WebLink(settings, "store.page"),
        .probePage = WebLink(settings, "network.probe_page"),
        .rewardedUnitIds = settings.Strings("ads.rewarded_units"),
        .testUnitId = settings.String("ads.test_unit"),
        .attributionKey = settings.String("attribution.key"),
    };
    if (accounts.rewardedUnitIds.size() != kRewardedUnits) settings.Reject("ads.rewarded_units", "three unit ids");
    return accounts;
}

std::unique_ptr<Network> MakeNetwork(const TuningFile& settings, std::chrono::milliseconds timeout) {
    // The choice is tested by its place in this list, where 0 is the embedded network. Reordering
    // the names would swap the two kinds. Only the system network uses the timeout.
    if (settings.Choice("network.kind", {"embedded", "system"}) == 0) return std::make_unique<EmbeddedNetwork>();
    return std::make_unique<SystemNetwork>(timeout);
}

}  // namespace

Platform MakePlatform(const std::filesystem::path& dataFolder, Desktop desktop) {
    const std::filesystem::path assets = BRUMVALE_ASSETS;
    const TuningFile settings(assets / "platform.toml", dataFolder / "platform.toml");
    const std::chrono::milliseconds timeout(settings.Int("network.timeout_ms", 1));
    // Joins a switch and a file name into one path: with the switch on it is the file in the data
    // folder, with it off it is empty.
    const auto fileIf = [&](std::string_view key, std::string_view name) {
        return settings.Bool(key) ? dataFolder / name : std::filesystem::path();
    };

    // Field by field: g++ 12 destroys parts of a nested aggregate twice when its initialiser throws.
    Platform platform;
    // This assigns the whole device, so fields such as developmentBuild and startWarnings must be
    // filled in after it.
    platform.device = {.dataFolder = dataFolder, .assetsFolder = assets, .appFolder = dataFolder};
    platform.device.developmentBuild = settings.Bool("development_build");
    // A misspelt key does not stop the game: each one becomes a warning carried on the device.
    for (const std::string& key : settings.UnknownOverrides()) {
        platform.device.startWarnings.push_back(fmt::format("{} is not a setting, and changes nothing", key));
    }
    platform.accounts = ReadAccounts(settings);
    platform.clock = std::make_unique<SystemClock>();
    platform.network = MakeNetwork(settings, timeout);
    // The desktop is moved away here and must not be used further down.
    platform.intents = std::make_unique<DesktopIntents>(std::move(desktop));
    platform.review = std::make_unique<LoggedReview>();
    platform.notifications = std::make_unique<LoggedNotifications>();
    platform.remoteSettings = std::make_unique<WebRemoteSettings>(settings.String("remote_settings.url"), timeout,
                                                                  dataFolder / "remote-settings.json");
    platform.analytics = std::make_unique<FileAnalytics>(fileIf("analytics.enabled", "analytics.jsonl"));
    platform.attribution = std::make_unique<FileAttribution>(fileIf("attribution.enabled", "attribution.jsonl"));
    platform.consent = std::make_unique<HouseConsent>(settings.Bool("consent.required"));
    // The first rate is for loads and the second for shows. Both have the same type, so swapping
    // them would still compile.
    platform.ads = std::make_unique<HouseAds>(HouseAds::FailureRate{settings.Int("ads.fail_every_load")},
                                              HouseAds::FailureRate{settings.Int("ads.fail_every_show")});
    return platform;
}

}  // namespace brumvale
