#pragma once

#include <string_view>

#include "content/kit/ui/Containers.h"

namespace brumvale {

class UIManager;
struct Shop;

/// The canvas that the panels of the power-ups, the vault and the booster share, with the booster's panel.
void BuildPowerupsCanvas(const Shop& shop);

/// What a panel of that canvas offers.
struct Offer {
    std::string_view title;
    Sprite picture;
    Color color;
    std::string text;
};

/// An inactive sheet on that canvas, whose close button calls `close`. It leaves room for a button at `OfferButton`.
ui::Modal AddOfferPanel(const Shop& shop, const Offer& offer, void (UIManager::*close)());

inline ui::Box OfferButton() {
    return ui::Bottom(190, 108, 440, 130);
}

}  // namespace brumvale
