#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Wired.h"
#include "game/core/CanvasPanel.h"

namespace brumvale {

class Text;

/// Interrupts play at a fixed interval, from the second level on, to offer a bonus for an ad.
class AdBreakManager : public Component {
public:
    void ShowPopup();
    void ShowAd();
    void GiveReward();
    void HidePopup();
    /// Closes the panel and does nothing else.
    void Turnoff();

    /// The variants of the panel.
    Handles<Object> popups;
    CanvasPanel panel;
    Wired<Object> adLoadingInObject;
    Wired<Text> adLoadingInText;
    float showAdTimer = 5;
    int rewardAmount = 30;

private:
    void Update() override;
    Routine AnnounceBreak();
    void SetPanelShown(bool shown);
    /// Hides the touch controls while the panel is seen.
    void TakeControlsOnceSeen();

    float currentTimer = 0;
    /// The notice or the panel is up, and the timer stands still.
    bool showingPopup = false;
    int popupIndex = 0;
    /// The touch controls were shown when the break came.
    bool hidControls = false;
};

}  // namespace brumvale
