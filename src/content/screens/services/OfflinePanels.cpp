/*
 * Builds two panels for a missing connection from one shared card. The first answers an ad request
 * and can be closed, or lead to the Wi-Fi or mobile data settings through AdsLoading. The second
 * covers the game, has no close button and belongs to NoWifiCheck, which is handed the screen's
 * canvas and raycaster; its one button calls Hide.
 */
#include "content/screens/services/OfflinePanels.h"

#include "content/kit/UiKit.h"
#include "game/core/NoWifiCheck.h"
#include "game/services/ads/AdsLoading.h"

namespace brumvale {
namespace {

using namespace ui;

Modal AddOfflineCard(Object& screen, std::string_view words) {
    const Modal modal = AddModal(screen, "No internet", {880, 900}, palette::kOrange);
    Object& badge = AddImage(modal.card, Top(0, -280, 300, 300), Sprite::Circle(), palette::kPeach).Owner();
    AddIcon(badge, Stretch(56), "📡");
    AddIcon(badge, BottomRight(-36, 44, 104, 104), "❌");
    AddParagraph(modal.card, At(0, -95, 740, 170), words, 48);
    return modal;
}

}  // namespace

Object& AddNoInternetPanel(Object& parent, AdsLoading& notices) {
    Object& screen = AddScreen(parent, "NoInternet", order::kNotices).root;
    const Modal modal = AddOfflineCard(screen, "Ads need a connection. Switch on Wi-Fi or mobile data.");
    modal.close.onClick.Subscribe(notices, &AdsLoading::NotInternetClose);
    for (const bool wifi : {true, false}) {
        // The buttons are 370 wide and centred 200 either side of the middle, which leaves 30
        // units between them.
        Button& button = AddButton(modal.card, Bottom(wifi ? -200 : 200, 140, 370, 140), wifi ? "Wi-Fi" : "Mobile data",
                                   palette::kTeal);
        // `wifi` is copied, as the loop variable is gone when the button is pressed.
        button.onClick.Subscribe(notices, [&notices, wifi] { notices.OpenWifiSettingsScreen(wifi); });
    }
    screen.SetActive(false);
    return screen;
}

void BuildOfflinePause(Object& root) {
    const Screen screen = AddScreen(root, "NoWifiCheck", order::kNotices + 20);
    auto& check = screen.root.Add<NoWifiCheck>();
    check.canvas = screen.canvas;
    check.graphicRaycaster = screen.raycaster;

    const Modal modal = AddOfflineCard(screen.root, "The shop is on a break until you are back online.");
    modal.close.Owner().SetActive(false);
    AddButton(modal.card, Bottom(0, 140, 480, 140), "Retry").onClick.Subscribe(check, &NoWifiCheck::Hide);
    // Hidden with SetShown and not by deactivating the root, which also carries the NoWifiCheck.
    screen.SetShown(false);
}

}  // namespace brumvale
