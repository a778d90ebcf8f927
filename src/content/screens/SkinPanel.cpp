/*
 * Builds the dressing-room panel and fills in the fields of the `SkinTrigger` that runs it: the
 * panel, the layout, and a button with a marker for each skin. The button and marker lists grow
 * side by side, and a skin's number is its index in both. What a press on a portrait does is left
 * to the room.
 */
#include "content/screens/SkinPanel.h"

#include "content/kit/Show.h"
#include "content/kit/UiKit.h"
#include "content/models/People.h"
#include "content/shop/Shop.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PanelLine.h"
#include "engine/ui/PopIn.h"
#include "engine/ui/PressArea.h"
#include "game/core/SoundManager.h"
#include "game/meta/SkinTrigger.h"

namespace brumvale {
namespace {

using namespace ui;

// Call it in order from skin 0, once for each, since the position in the two lists is what ties a
// button and its marker to a skin.
void AddSkinButton(SkinTrigger& room, Object& row, int skin) {
    StyledButton& button = AddBlankButton(row, Sized(168, 250), palette::kLilac.Mixed(palette::kWhite, 0.5f), 30);
    Object& face = button.Owner();
    face.SetName("Skin " + std::to_string(skin));
    AddImage(face, Inset(4, 10, 4, 16), Sprite::Model(Shared(models::Portrait, models::Role::Chef, skin), 15));
    Object& marker = AddImage(face, Inset(0, 0, 0, 0), Sprite::RoundedBox(30).Outlined(9), palette::kGreen).Owner();
    AddIcon(marker, Bottom(0, 0, 56, 56), "✅");
    room.buttons.emplace_back(button);
    room.selected.emplace_back(marker);
}

}  // namespace

void BuildSkinPanel(const Shop& shop, SkinTrigger& room) {
    // The element under the screen's root is what gets switched and joined to the panel line,
    // while the root itself stays active.
    Object& panel = AddElement(AddScreen(shop.screens, "Skin room", order::kPanels).root);
    // No backdrop, for the character is to be seen, but nothing behind the panel may be pressed.
    panel.Add<PressArea>();
    panel.SetActive(false);
    room.Skin_panel = panel;
    shop.panels.Join(panel);

    Object& card = AddCard(panel, Bottom(0, 245, 1000, 440));
    card.Add<PopIn>();
    AddRibbon(card, Top(0, 0, 560, 110), "Dressing room", palette::kPurple);
    Button& close = AddCloseButton(card, TopRight(-50, -10, 104, 110));
    close.onClick.Subscribe(room, &SkinTrigger::CloseSkinChange);
    // A second subscriber beside `CloseSkinChange`. The clip is looked up at the press, so
    // `SoundManager::instance` need not be ready when the panel is built.
    close.onClick.Subscribe(room, [&room] { room.audioSource->PlayOnce(*SoundManager::instance->clips.buySkin); });

    Object& row = AddRow(card, At(0, -30, 0, 250), 18);
    room.layoutGroup = row.Get<LayoutGroup>();
    // A selected button grows from 168 to 193.2 units, 12.6 on each side. If the layout ignored
    // the scale, the gap of 18 beside it would shrink to 5.4.
    room.layoutGroup->countsScale = true;
    room.scaleOnSelected = Vec3(1.15f);
    for (int skin = 0; skin < models::kChefSkins; ++skin) AddSkinButton(room, row, skin);
}

}  // namespace brumvale
