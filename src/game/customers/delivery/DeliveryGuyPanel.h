#pragma once

#include "engine/scene/Wired.h"
#include "game/core/CanvasPanel.h"
#include "game/customers/delivery/DeliveryGuyController.h"

namespace brumvale {

/// The rider's order on the screen, for a player who is far away in the kitchen.
class DeliveryGuyPanel : public Component {
public:
    void Show() {
        deliveryGuyController->ShowProgress(*donutsCountText, *filledImage);
        panel.SetOpen(true);
    }
    void Hide() { panel.SetOpen(false); }
    bool isShowing() const { return panel.IsOpen(); }

    Wired<DeliveryGuyController> deliveryGuyController;
    CanvasPanel panel;
    Wired<Image> filledImage;
    Wired<Text> donutsCountText;
};

}  // namespace brumvale
