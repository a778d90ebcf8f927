#pragma once

#include "engine/core/Outside.h"
#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

/// The panel that hands the game's store page to the device's share sheet.
class ShareHandler : public Component {
public:
    void ShowSharePanel() { sharePanel->SetActive(true); }
    void CloseSharePanel() { sharePanel->SetActive(false); }
    void ShareGame() {
        Outside().intents->Share({.type = "text/plain",
                                  .subject = "Brumvale",
                                  .text = Outside().accounts.storePage,
                                  .chooserTitle = "Share via"});
    }

    Wired<Object> sharePanel;
};

}  // namespace brumvale
