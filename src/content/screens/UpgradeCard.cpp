/*
 * Builds the upgrade sheet that the station panels share in form: one slot for each model, with a
 * picture, a caption, a select button and an in-use mark, and two further buttons on the special
 * model's slot. Handles are collected in model order, so an index into the lists is a model's
 * number. Presses go out through `UpgradeActions`, and which buttons are shown is left to
 * `UpgradeButtons`.
 */
#include "content/screens/UpgradeCard.h"

#include "game/meta/UIManager.h"

namespace brumvale {
namespace {

using namespace ui;

const Vec2 kCardSize{980, 690};
// Three slots of 300 at steps of 314 leave gaps of 14 and take up 928 units, so the 980-unit card
// keeps 26 at either side.
constexpr float kSlotWidth = 300;
constexpr float kSlotStep = 314;
const Box kButtonBox = Bottom(0, 78, 264, 112);

// Returns the button's object and not the button, since that is what `UpgradeButtons` stores.
Object& Bind(StyledButton& button, std::string name, std::function<void()> action) {
    button.Owner().SetName(std::move(name));
    button.onClick.Subscribe(std::move(action));
    return button.Owner();
}

// It has the same centre as the select button, so the two are alternatives and not neighbours.
Object& AddInUseMark(Object& slot) {
    Object& mark = AddPlate(slot, Bottom(0, 78, 240, 84), palette::kWhite, 42).Owner();
    AddLabel(mark, Stretch(10), "In use", 48, palette::kForest);
    return mark;
}

/// The kit's ad button, with its margins drawn in.
StyledButton& AddNarrowAdButton(Object& parent, const Box& box) {
    StyledButton& button = AddAdButton(parent, box, "Ad");
    button.icon->Owner().SetLocalScale(0.8f);
    button.icon->Owner().Get<Rect>()->SetAnchoredPosition({38, 0});
    Rect& caption = *button.caption->Owner().Get<Rect>();
    // A negative size on a stretched rectangle is taken off the parent's width: in a box of 148
    // the caption keeps 68. Moving it to the right then leaves room for the icon.
    caption.size.x = -80;
    caption.SetAnchoredPosition({28, 0});
    return button;
}

void AddSlot(UpgradeCard& card, Object& face, int model, const ModelImage& image, const UpgradeActions& actions) {
    const bool special = model == UpgradeStation::kSpecialModel;
    // Models 0, 1 and 2 land at -314, 0 and 314. The `- 1` centres the row for three models, so
    // another count needs another offset.
    const Box box = Bottom(kSlotStep * static_cast<float>(model - 1), 310, kSlotWidth, 570);
    Object& slot = AddPlate(face, box, special ? palette::kYellow.Lighter(0.55f) : kWell, 40).Owner();
    if (special) AddRays(slot, Top(0, -165, 290, 290), palette::kGold.Lighter(0.3f));
    card.icons.emplace_back(AddImage(slot, Top(0, -165, 284, 284), image.picture));
    card.captions.emplace_back(AddLabel(slot, Bottom(0, 205, 280, 110), image.caption, 40));

    card.buttons.inUseMarks.emplace_back(AddInUseMark(slot));
    // The name counts from 1, so model 0 is "Select 1", while the callback gets the index from 0.
    // It holds its own copy of `select`, because `actions` belongs to the caller and may be gone
    // by then.
    card.buttons.selectButtons.emplace_back(Bind(AddButton(slot, kButtonBox, "Select"),
                                                 "Select " + std::to_string(model + 1),
                                                 [select = actions.select, model] { select(model); }));
}

}  // namespace

UpgradeCard AddUpgradeCard(Object& canvas, std::string_view title, const ModelImages& images, int specialPrice,
                           const UpgradeActions& actions) {
    const Modal modal = AddSheet(canvas, title, kCardSize, palette::kPink);
    modal.root.SetActive(false);
    // It keeps presses from the other stations' buttons, so only one panel is ever open.
    AddBackdrop(modal.root, palette::kInk.WithAlpha(0.15f)).SetSiblingIndex(0);
    // The card's own closing comes first, then the canvas that the cards share is hidden.
    modal.close.onClick.Subscribe([close = actions.close] {
        close();
        UIManager::instance->HideUpgradePanel();
    });

    UpgradeCard card{modal.root, modal.root.Add<UpgradeButtons>()};
    for (int model = 0; model < UpgradeStation::kModelCount; ++model)
        AddSlot(card, modal.card, model, images.at(model), actions);

    // Finds the special slot as the parent of the last icon. This holds as long as the special
    // model is the last one and `AddSlot` puts the picture directly on the slot.
    Object& special = *card.icons.back()->Owner().Parent();
    // The two buttons span -140 to -16 and -8 to 140, which covers the place of the select button,
    // so they can't be shown together with it.
    card.buttons.upgradeCounterUsingDiamondObject =
        Bind(AddButton(special, Bottom(-78, 78, 124, 112), "💎" + std::to_string(specialPrice), palette::kGold),
             "Special for diamonds", actions.specialForDiamonds);
    card.buttons.upgradeCounterBywatchingAddObject =
        Bind(AddNarrowAdButton(special, Bottom(66, 78, 148, 112)), "Special for ad", actions.specialForAd);
    return card;
}

}  // namespace brumvale
