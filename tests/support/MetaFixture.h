#pragma once

#include "engine/core/Lists.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfig.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "support/GameFixture.h"

namespace brumvale {

/// A shop in which every screen of the meta-game can be reached, and no ad break interrupts.
class MetaFixture : public GameFixture {
protected:
    using Save = SQLiteDatabaseManager;

    void Open(AreaId last = AreaId::DriveThru) {
        BuyUpTo(last);
        Launch();
        RemoteConfig::inGameAdTime = 1e6f;
    }

    /// Taps an ad button and watches the ad to its end.
    void Watch(std::string_view button) {
        Tap(button);
        WatchAd();
    }

    static bool Shows(std::string_view words) {
        return std::ranges::any_of(All<Text>(), [&](Text* text) {
            return text->IsLive() && text->GetText() == words && text->Owner().GetInParents<Canvas>()->IsShown();
        });
    }

    /// No panel is in the way.
    static bool BackInTheShop() { return FindButton("Settings") != nullptr; }
};

}  // namespace brumvale
