#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class ThirdPersonController;
class UIManager;

/// A power-up's pad. It opens its panel once the player has stopped on it, and closes it when he leaves.
class TriggerDetection : public Component {
public:
    using PanelSwitch = void (UIManager::*)();

    TriggerDetection(PanelSwitch open, PanelSwitch close) : openPanel(open), closePanel(close) {}

    Wired<ThirdPersonController> thirdPersonController;

private:
    static constexpr float waitTimer = 0.25f;

    void OnTriggerStay(Object& other) override;
    void OnTriggerExit(Object& other) override;
    void OnDisable() override { Rearm(); }
    void Rearm();

    PanelSwitch openPanel;
    PanelSwitch closePanel;
    float currentTimer = 0;
    bool shown = false;
};

}  // namespace brumvale
