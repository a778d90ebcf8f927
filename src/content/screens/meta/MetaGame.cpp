/*
 * Puts the meta-game together by calling one builder per screen, passing on the tuning they share
 * and the objects that link them.
 */
#include "content/screens/meta/MetaGame.h"

#include "content/shop/Shop.h"
#include "engine/scene/Object.h"
#include "game/meta/NotificationManager.h"

namespace brumvale {

void BuildMetaGame(const Shop& shop, const Hud& hud) {
    const TuningFile tuning = ReadTuning("meta");
    shop.root.AddChild("Notifications").Add<NotificationManager>();
    ShowCoinsParticles& coins = BuildCoinShower(shop, hud);
    BuildAdBreak(shop, hud, tuning, coins);

    // Each column of the HUD fills in this order.
    BuildShopScreen(shop, hud, tuning);
    BuildWheelScreen(shop, hud, tuning);
    // Kept for the map screen, whose Join button opens this track; the map must therefore be built
    // later.
    DeliveryRewards& track = BuildRewardTrack(shop, hud, tuning);

    BuildRaceScreen(shop, hud, tuning, coins);
    BuildLeaderboards(shop, hud);
    BuildMapScreen(shop, hud, track);
    BuildSharePanel(shop, hud);
}

}  // namespace brumvale
