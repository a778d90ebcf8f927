/*
 * Builds two panels, the settings and the question before leaving, both on `AddClosablePanel`, so
 * both start inactive and are switched through the root of their screen. The settings open from a
 * button on the left of the HUD, while the exit panel is left in `shop.hud.exitCanvas` for others
 * to open. The switches and the rate button are handed to the sound player and the HUD.
 */
#include "content/screens/SettingsPanel.h"

#include "content/kit/UiKit.h"
#include "content/screens/Hud.h"
#include "content/screens/Panel.h"
#include "content/shop/Shop.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/meta/UIManager.h"

namespace brumvale {
namespace {

using namespace ui;

/// A panel that its close button deactivates.
Modal AddClosablePanel(const Shop& shop, std::string_view title, Vec2 size, int sortOrder) {
    // The callback binds to the root object itself and not to the local `Panel`, which is gone by
    // the time the button is pressed.
    const auto [screen, modal] = AddPanel(shop, title, size, palette::kPink, sortOrder);
    modal.close.onClick.Subscribe([&root = screen.root] { root.SetActive(false); });
    // The modal's own root is replaced by the screen's. `AddPanel` deactivates the screen's root,
    // so that is the one a caller must activate; activating the inner one would show nothing.
    return {screen.root, modal.card, modal.title, modal.close};
}

// The sound player outlives the scene, so the switches go through `instance`.
Switch& AddSetting(Object& column, std::string_view emoji, std::string_view name, void (SoundManager::*apply)()) {
    // `apply` takes no argument, so the switch's new value is dropped here. The caller therefore
    // has to store the returned switch in the sound player, where the value can be read.
    Object& row = AddPlate(column, Sized(700, 150)).Owner();
    AddIcon(row, Left(80, 0, 90, 90), emoji);
    AddLabel(row, Left(300, 0, 300, 80), name, 56, palette::kInk, TextAlign::Left);
    Switch& control = AddSwitch(row, Right(-125, 0, 170, 90), true);
    control.Owner().SetName(std::string(name));
    control.onValueChanged.Subscribe([apply](bool) { (*SoundManager::instance.*apply)(); });
    return control;
}

// "Stay" does the same as the close button, and "Exit" goes straight to `GameManager::ExitGame`.
void BuildExitPanel(const Shop& shop) {
    const Modal modal = AddClosablePanel(shop, "Leave the shop?", {820, 640}, order::kExit);
    shop.hud.exitCanvas = modal.root;
    AddIcon(modal.card, Top(0, -190, 170, 170), "👋");
    AddLabel(modal.card, At(0, -30, 720, 70), "Your progress is saved.", 50, palette::kSlate);
    Named("Stay", AddButton(modal.card, Bottom(-180, 120, 320, 130), "Stay")).onClick.Subscribe([&root = modal.root] {
        root.SetActive(false);
    });
    Named("Exit", AddButton(modal.card, Bottom(180, 120, 320, 130), "Exit", palette::kRed))
        .onClick.Subscribe(shop.game, &GameManager::ExitGame);
}

}  // namespace

void BuildSettingsPanel(const Shop& shop, const Hud& hud) {
    const Modal modal = AddClosablePanel(shop, "Settings", {820, 720}, order::kPanels + 20);
    Object& column = AddColumn(modal.card, At(0, -30, 700, 0), 28);
    shop.sound.soundSwitch = AddSetting(column, "🔊", "Sound", &SoundManager::SetSoundVolume);
    shop.sound.hapticSwitch = AddSetting(column, "📳", "Vibration", &SoundManager::SetHaptic);

    // The 200 is plain text in the caption and isn't read from the game, so it doesn't follow a
    // change made elsewhere.
    StyledButton& rate = Named("Rate us", AddButton(column, Sized(700, 136), "⭐ Rate us  💵 200", palette::kOrange));
    rate.onClick.Subscribe(shop.game, &GameManager::RateUs);
    shop.hud.rateUsButton = rate.Owner();

    StyledButton& open = Named("Settings", Hud::AddButton(hud.left, "⚙"));
    // Both switches are brought up to date before the panel is activated, so it doesn't appear
    // with old positions. `AddSetting` creates them switched on, whatever the settings are.
    open.onClick.Subscribe([&root = modal.root] {
        SoundManager::instance->SetSoundUI();
        SoundManager::instance->SetHapticUI();
        root.SetActive(true);
    });
    BuildExitPanel(shop);
}

}  // namespace brumvale
