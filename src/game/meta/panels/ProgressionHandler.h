#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Wired.h"
#include "engine/ui/Sprite.h"

namespace brumvale {

class Image;

/// The map that shows how far the business has come. Its pairs are for the donut shop, then the pizza shop.
class ProgressionHandler : public Component {
public:
    void ShowProgressionPanel();
    void CloseProgressionPanel();
    static void UnlockPizzaShop();
    static bool IsPizzaShopUnlocked();

    Wired<Object> progressionPanel;
    Wired<Image> backGroundImage;
    std::array<Sprite, 2> backGroundSprite;
    Wired<Image> progressImage;
    std::array<Sprite, 2> progressSprite;
    std::array<Handle<Object>, 2> youAreHereLable;
    Wired<Object> pizzaClosedLable;
    Wired<Object> pizzaCustomers;
};

}  // namespace brumvale
