#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Collider;
class Text;

/// Offers half of what the next purchase still costs for an ad, once a level.
class VaultManager : public Component {
public:
    /// Decides whether the vault shows. Asked again within a level, it hides.
    void ShowVault();
    void Hide();
    void Show() { show = true; }

    void WatchAd();
    void GiveReward();

    bool IsShown() const { return objectsToHide.front()->IsActiveSelf(); }

    Handles<Object> objectsToHide;
    Wired<Text> amountText;
    Wired<Text> amountText1;
    Wired<Collider> collider;
    bool show = true;
    /// How long the player must stand by before the panel opens.
    float waitTimer = 0.5f;

private:
    void Start() override;
    void OnTriggerStay(Object& other) override;
    void OnTriggerExit(Object& other) override;

    void Offer(int money);

    int amount = 0;
    float currentTimer = 0;
    /// The panel has been opened during this stay.
    bool shown = false;
    /// The level of the last offer.
    int prevLevelNo = 0;
};

}  // namespace brumvale
