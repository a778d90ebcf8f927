/*
 * Opens the shop on one of its tabs and passes requests for cash or gems on to the ads. Both ways
 * of opening go through Open, which wires the buttons the first time and selects the tab before
 * the screen is shown. The panels and the two lists of tab markers run in parallel, one entry per
 * tab.
 */
#include "game/meta/ShopManager.h"

#include "engine/core/Lists.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "game/core/SoundManager.h"
#include "game/services/AdsHandler.h"

namespace brumvale {

void ShopManager::Init() {
    constexpr int kButtonsPerTab = 2;
    for (int j = 0; j < Count(buttons); ++j) {
        buttons[j]->interactable = true;
        // Buttons come in pairs, so 0 and 1 open tab 0, and 2 and 3 open tab 1.
        buttons[j]->onClick.Subscribe(*this, [this, j] { OnButtonClick(j / kButtonsPerTab); });
    }
    isInit = true;
}

void ShopManager::Open(int tab) {
    // Once only, since a second round would subscribe each button again and run its click twice.
    if (!isInit) Init();
    OnButtonClick(tab);
    Owner().SetActive(true);
}

void ShopManager::OpenShop() {
    OpenCashPanel();
    AdsHandler::Track("shopbutton_clicked");
}

void ShopManager::CloseShop() {
    Owner().SetActive(false);
    AdsHandler::Track("shopbutton_click_close");
}

void ShopManager::OnButtonClick(int index) {
    if (SoundManager::instance) SoundManager::instance->ButtonClick();
    for (int tab = 0; tab < Count(panels); ++tab) {
        notSelectedButtons[tab]->SetActive(tab != index);
        selectedButtons[tab]->SetActive(tab == index);
        panels[tab]->SetActive(tab == index);
    }
}

void ShopManager::GiveCoins(int amount) {
    if (!AdsHandler::Instance) return;
    // The request carries just a code, so the amount is left with the handler beforehand.
    AdsHandler::Instance->coinsToAdd = amount;
    AdsHandler::Request(RewardCode::ShopCoins);
    AdsHandler::Track("watchad_coins_shop");
}

void ShopManager::GiveDiamonds(int amount) {
    if (!AdsHandler::Instance) return;
    AdsHandler::Instance->diamondsToAdd = amount;
    AdsHandler::Request(RewardCode::ShopDiamonds);
    AdsHandler::Track("watchad_diamonds_shop");
}

}  // namespace brumvale
