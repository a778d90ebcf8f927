#pragma once

#include <utility>

#include "content/screens/services/Services.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/core/NoWifiCheck.h"
#include "support/EngineFixture.h"
#include "support/ScriptedServices.h"

namespace brumvale {

/// The services' real objects and screens on the embedded services, without a shop.
class ServicesFixture : public EngineFixture {
protected:
    /// Loads the scene and gives the ad layer the few frames it needs.
    void Launch() {
        Scene::Current().Load(BuildServices);
        Step(10);
    }

    template <class T>
    static T& Find() {
        return *Scene::Top().GetAll<T>().at(0);
    }

    /// The live texts that read `words`.
    static std::vector<Text*> Showing(std::string_view words) {
        auto texts = Scene::Top().GetAll<Text>();
        std::erase_if(texts, [&](Text* text) { return !text->IsLive() || text->GetText() != words; });
        return texts;
    }

    template <class Target>
    void Tap(const Target& target) {
        Input::InjectTap(target.ScreenCenter());
        Step(3);
    }
};

/// The same on scripted services. The three rewarded units are named "0", "1" and "2".
class ScriptedServicesFixture : public ServicesFixture {
protected:
    ScriptedServicesFixture() { platform.accounts.rewardedUnitIds = {"0", "1", "2"}; }

    void LaunchWithAnalytics() {
        Launch();
        analytics.report("");
        Step();
    }

    /// Going offline takes the offline pause away, which would stop game time after a minute.
    void SetOnline(bool online) {
        for (NoWifiCheck* pause : Scene::Top().GetAll<NoWifiCheck>()) pause->Owner().Destroy();
        network.reachable = online;
        Step(2);
    }

    /// The events sent since the last call.
    std::vector<std::string> TakeEvents() { return std::exchange(analytics.sent, {}); }

    ScriptedNetwork& network = Install<ScriptedNetwork>(platform.network);
    ScriptedAnalytics& analytics = Install<ScriptedAnalytics>(platform.analytics);
    ScriptedAttribution& attribution = Install<ScriptedAttribution>(platform.attribution);
    ScriptedConsent& consent = Install<ScriptedConsent>(platform.consent);
    ScriptedAds& ads = Install<ScriptedAds>(platform.ads);
};

}  // namespace brumvale
