#pragma once

#include <string>

#include "engine/scene/Prefab.h"
#include "engine/scene/Wired.h"
#include "engine/ui/KeepClear.h"
#include "game/core/Tags.h"

namespace brumvale {

class UpgradeStation;
class VirtualCamera;

/// Points at a station until it is bought, and floats a button over it that opens its panel. The button comes when the
/// player enters the volume, and stays for as long as the station is unbought.
class WorldToScreenCanvas : public Component {
public:
    /// The button's click.
    void ShowRelatedCanvas();

    Wired<UpgradeStation> station;
    Prefab buttonPrefab;
    Wired<Object> worldPointReference;
    std::string_view triggeringTag = Tags::Player;
    /// Null until the player first comes near.
    Handle<Object> instantiatedButton;
    Wired<Object> arrow;
    /// Shown for a moment when the unbought station appears; optional.
    Handle<VirtualCamera> nextCamera;
    /// What the names of the station's analytics events begin with.
    std::string eventName;

private:
    void Start() override { StartRoutine(SetUp()); }
    void LateUpdate() override { PlaceButton(); }
    void OnDisable() override;
    void OnTriggerEnter(Object& other) override;
    void OnTriggerExit(Object& other) override;

    Routine SetUp();
    void SetUpgrades() const;
    void EnableUpgradeBtn();
    void PlaceButton();
    void HideButtonIfBought() const;

    /// The button keeps off the player, who stands right by it.
    Sidestep buttonSidestep;
};

}  // namespace brumvale
