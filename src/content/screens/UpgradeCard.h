#pragma once

#include <functional>
#include <string_view>

#include "content/kit/UiKit.h"
#include "game/expansion/stations/SharedUpgradePanel.h"
#include "game/expansion/stations/UpgradeButtons.h"

namespace brumvale {

/// What the buttons of an upgrade panel do.
struct UpgradeActions {
    std::function<void(int model)> select;
    std::function<void()> specialForDiamonds;
    std::function<void()> specialForAd;
    std::function<void()> close;
};

/// A card with three models side by side. It lies at the foot of the screen, so that the choice can be seen in the
/// shop.
struct UpgradeCard {
    /// Starts inactive.
    Object& root;
    UpgradeButtons& buttons;
    Handles<Image> icons;
    Handles<Text> captions;
};

/// Closing it also hides the upgrade canvas.
UpgradeCard AddUpgradeCard(Object& canvas, std::string_view title, const ModelImages& images, int specialPrice,
                           const UpgradeActions& actions);

}  // namespace brumvale
