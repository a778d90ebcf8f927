/*
 * Adds the app's services under one root, along with the screens they drive. The ad layer is one
 * branch: the AdManager with its notices, the rewarded units, and an initialiser whose events
 * start the first loads. AdsHandler and AdsManager sit together on a separate object beside that
 * branch. The developer tools come first, so the log history exists before the other services are
 * added.
 */
#include "content/screens/services/Services.h"

#include "content/kit/UiKit.h"
#include "content/screens/services/AdNotices.h"
#include "content/screens/services/ConsentScreen.h"
#include "content/screens/services/DeveloperTools.h"
#include "content/screens/services/InstantAdButton.h"
#include "content/screens/services/OfflinePanels.h"
#include "content/screens/services/PlacardScreen.h"
#include "engine/core/Lists.h"
#include "engine/core/Outside.h"
#include "engine/ui/PopIn.h"
#include "game/core/RemoteConfig.h"
#include "game/core/SaveWarning.h"
#include "game/meta/InAppReview.h"
#include "game/services/AdsHandler.h"
#include "game/services/AdsManager.h"
#include "game/services/AppsFlyerManager.h"
#include "game/services/ConnectionDetector.h"
#include "game/services/FirebaseManager.h"
#include "game/services/ads/AdMobInitialization.h"
#include "game/services/ads/RewardeddAd.h"
#include "game/services/house/DeviceNotices.h"

namespace brumvale {
namespace {

using namespace ui;

/// All of it hangs under the app-wide `AdManager`, so its links hold across a reload and a duplicate goes as a whole.
void BuildAdLayer(Object& root) {
    const Accounts& accounts = Outside().accounts;
    Object& layer = root.AddChild("AdManager");
    BuildAdNotices(layer.Add<AdManager>());

    auto& rewarded = layer.AddChild("Rewarded").Add<RewardeddAd>();
    // A unit's place in this list is its number, which LoadRewardedAdAtIndex and kInstantAdUnit go
    // by, so the order of the account's ids must be kept. Unit 2 alone is marked as instant.
    for (int unit = 0; unit < Count(accounts.rewardedUnitIds); ++unit) {
        rewarded._rewardedAdUnits.emplace_back(accounts.rewardedUnitIds[unit], unit == kInstantAdUnit);
    }

    auto& start = layer.AddChild("Initialization").Add<AdMobInitialization>();
    // Only these two units are set to load on initialisation. `unit` is copied into each action
    // because the loop variable does not outlast the loop.
    for (const int unit : {AdsManager::kMainUnit, AdsManager::kFallbackUnit}) {
        start._onInitializedEvents.push_back({.Action = [&rewarded, unit] { rewarded.LoadRewardedAdAtIndex(unit); }});
    }

    layer.AddChild("Attribution").Add<AppsFlyerManager>()._devKey = accounts.attributionKey;
}

/// Wide enough for the reason the disk gives, which may take two lines.
Prefab SaveNoticeLook() {
    return {"Notice", [](Object& notice) {
                notice.Add<Canvas>(order::kNotices + 10);
                // Placed on a portrait screen, and drawn nearer the middle of a wide one, which is fewer units high.
                Object& card = AddCard(AddFitted(notice), At(0, 600, 980, 220), palette::kInk, 60);
                card.Add<PopIn>();
                AddIcon(card, Left(90, 0, 96, 96), "💾");
                AddParagraph(card, Inset(170, 20, 40, 20), "Progress cannot be saved", 46, palette::kWhite);
            }};
}

}  // namespace

void BuildServices(Object& root) {
    BuildDeveloperTools(root);
    root.AddChild("ConnectionDetector").Add<ConnectionDetector>();
    root.AddChild("Analytics").Add<FirebaseManager>();
    root.AddChild("RemoteConfig").Add<RemoteConfig>();
    root.AddChild("InAppReview").Add<InAppReview>();
    BuildAdLayer(root);

    Object& facade = root.AddChild("Ads");
    auto& ads = facade.Add<AdsHandler>();
    // Subscribed before AdsManager is added, so an event raised while that one wakes is not
    // missed.
    ads.onNetworksInitialized.Subscribe(ads, &AdsHandler::DummyLoading);
    facade.Add<AdsManager>();

    BuildOfflinePause(root);
    BuildPlacard(root);
    BuildConsentForm(root);
    root.AddChild("DeviceNotices").Add<DeviceNotices>().look = NoticeLook("🔗");
    root.AddChild("SaveWarning").Add<SaveWarning>().look = SaveNoticeLook();
}

}  // namespace brumvale
