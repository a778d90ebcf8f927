#pragma once

#include "engine/scene/Component.h"

namespace brumvale {

class Button;

/// The shop, whose two tabs offer cash and gems for ads. Its object is the whole screen, active while it is open.
class ShopManager : public Component {
public:
    void OpenShop();
    void CloseShop();
    /// For panels whose price the player cannot pay.
    void OpenCashPanel() { Open(kCashTab); }
    void OpenGemsPanel() { Open(kGemsTab); }
    void OnButtonClick(int index);

    static void GiveCoins(int amount);
    static void GiveDiamonds(int amount);

    Handles<Object> panels;
    /// Two to a tab: one in each of its looks.
    Handles<Button> buttons;
    Handles<Object> selectedButtons;
    Handles<Object> notSelectedButtons;

private:
    static constexpr int kCashTab = 0;
    static constexpr int kGemsTab = 1;

    void Init();
    void Open(int tab);

    bool isInit = false;
};

}  // namespace brumvale
