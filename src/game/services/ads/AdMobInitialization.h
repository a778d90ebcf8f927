#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/services/ads/AdActions.h"
#include "platform/AdNetwork.h"

namespace brumvale {

struct OnInitializedEvent {
    float Delay = 0;  ///< After the entry before it.
    AdAction Action;
};

/// Gathers the player's consent, then starts the ad network and runs the post-start list.
class AdMobInitialization : public Component {
public:
    /// Ends, whatever happens, with `_gdprConcluded` set.
    void CheckGDPRConsent();

    void Start() override;

    std::vector<OnInitializedEvent> _onInitializedEvents;
    AdAction _initializationCallback;
    bool _gdprConcluded = false;

private:
    void OnConsentUpdated(const std::string& error);
    void OnFormLoaded(const std::string& error);
    void OnFormDismissed(const std::string& error);
    void ConcludeWithWarning(const std::string& warning);

    Routine StartNetwork();
    void OnNetworkStarted(const std::vector<AdapterStatus>& adapters);
    Routine OnInitializedRoutine();
};

}  // namespace brumvale
