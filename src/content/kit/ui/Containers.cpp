/*
 * Assembles cards, panels, rows and scroll lists by nesting small elements. Modals and sheets
 * share AddTitledCard: a modal puts the card inside a shrinking holder over a backdrop, a sheet
 * puts it straight on its root. Children are added from back to front, so the order of the calls
 * decides what covers what. The returned structs hold references into the object tree and own
 * nothing.
 */
#include "content/kit/ui/Containers.h"

#include "engine/ui/PopIn.h"
#include "engine/ui/PressArea.h"
#include "engine/ui/ShrinkToFit.h"

namespace brumvale::ui {
namespace {

Object& AddGroup(Object& parent, const Box& box, Axis axis, float spacing) {
    Object& group = AddElement(parent, box, axis == Axis::Vertical ? "Column" : "Row");
    group.Add<LayoutGroup>(axis, spacing);
    return group;
}

/// `root` is the panel's; the card goes in `holder`.
Modal AddTitledCard(Object& root, Object& holder, const Box& box, std::string_view title, Color ribbon) {
    Object& card = AddElement(holder, box, "Card");
    card.Add<PopIn>();
    // Shifting top and bottom by the same 20 units keeps the plate's height and lets it show below
    // the face that is added next.
    AddPlate(card, Inset(0, 2 * kLip, 0, -2 * kLip), LipColor(ribbon.Lighter(0.75f)), 60);
    AddImage(card, Stretch(), Sprite::RoundedBox(60).Shaded(ribbon.Lighter(0.9f), palette::kWhite));
    // Narrow enough to leave the close button in the corner clear of it, with its folded ends.
    constexpr float kBesideTheClose = 380;
    constexpr float kWidest = 640;
    // A card 900 wide gets a ribbon of 900 - 380 = 520; from 1020 up it stays at 640. This needs a
    // real width in `box`, not a stretched one.
    Text& heading = AddRibbon(card, Top(0, 0, glm::min(box.size.x - kBesideTheClose, kWidest), 124), title, ribbon);
    return {root, card, heading, AddCloseButton(card)};
}

}  // namespace

Screen AddScreen(Object& parent, std::string name, int sortOrder) {
    Object& root = parent.AddChild(std::move(name));
    // Braces evaluate from left to right, so the canvas is there before the raycaster is added.
    return {root, root.Add<Canvas>(sortOrder), root.Add<Raycaster>()};
}

Object& AddCard(Object& parent, const Box& box, Color color, float radius) {
    Object& card = AddElement(parent, box, "Card");
    AddPlate(card, Inset(0, kLip, 0, -kLip), LipColor(color), radius);
    AddPlate(card, Stretch(), color, radius);
    return card;
}

Object& AddFitted(Object& parent, Vec2 size, Vec2 margin) {
    Object& fitted = AddElement(parent, Stretch(), "Fitted");
    fitted.Add<ShrinkToFit>(size, margin);
    return fitted;
}

Object& AddBackdrop(Object& parent, Color color) {
    Object& backdrop = AddImage(parent, Stretch(-4), Sprite{}, color).Owner();
    backdrop.Add<PressArea>();
    backdrop.Add<PopIn>(1.0f);
    return backdrop;
}

Modal AddModal(Object& parent, std::string_view title, Vec2 size, Color ribbon) {
    // What stands out of the card: the ribbon above it, and the close button at its corner. A portrait screen has
    // room for it round any card that fits.
    const Vec2 kOverhang{50, 80};
    Object& root = AddElement(parent, Stretch(), std::string(title));
    AddBackdrop(root);
    // The holder shrinks the card but not the backdrop, which hangs on `root` and goes on covering
    // the screen. With its overhang on both sides, a card of 980 by 1700 asks for 1080 by 1860.
    return AddTitledCard(root, AddFitted(root, size, kOverhang), Sized(size.x, size.y), title, ribbon);
}

Modal AddSheet(Object& parent, std::string_view title, Vec2 size, Color ribbon) {
    constexpr float kMargin = 50;
    Object& root = AddElement(parent, Stretch(), std::string(title));
    // The position is that of the card's centre, hence the half height: a sheet 600 high is
    // centred at 350, which leaves 50 below it.
    const Modal sheet = AddTitledCard(root, root, Bottom(0, kMargin + size.y / 2, size.x, size.y), title, ribbon);
    // With no backdrop, the card itself has to take the presses on it, or they would reach what
    // lies beneath.
    sheet.card.Add<PressArea>();
    return sheet;
}

Text& AddRibbon(Object& parent, const Box& box, std::string_view title, Color color) {
    Object& ribbon = AddElement(parent, box, "Ribbon");
    AddPlate(ribbon, Inset(-44, 34, -44, -4), LipColor(color).Darker(0.08f), 22);
    Object& banner = AddCard(ribbon, Stretch(), color, 34);
    const Sprite gloss = Sprite::RoundedBox(28).Shaded(palette::kWhite, palette::kWhite.WithAlpha(0));
    AddImage(banner, Inset(6, 6, 6, 24), gloss, palette::kWhite.WithAlpha(0.3f));

    Text& label = AddOutlinedLabel(banner, Inset(30, 8, 30, 8), title, 68);
    label.outlineColor = LipColor(color).Darker(0.3f);
    return label;
}

Object& AddRow(Object& parent, const Box& box, float spacing) {
    return AddGroup(parent, box, Axis::Horizontal, spacing);
}

Object& AddColumn(Object& parent, const Box& box, float spacing) {
    return AddGroup(parent, box, Axis::Vertical, spacing);
}

ScrollList AddScrollList(Object& parent, const Box& box, float spacing, Axis axis) {
    auto& view = AddElement(parent, box, "ScrollList").Add<ScrollView>(axis);
    const bool vertical = axis == Axis::Vertical;
    const Anchors edge = vertical ? Anchors{{0, 1}, {1, 1}} : Anchors{{0, 0}, {0, 1}};
    Object& content = AddGroup(view.Owner(), {.anchors = edge}, axis, spacing);
    content.Get<LayoutGroup>()->padding = spacing;
    view.content = content.Get<Rect>();
    // The pivot lies on the edge the content is anchored to, so new entries lengthen the list away
    // from that edge. With a central pivot it would grow both ways and shift the first entry.
    view.content->pivot = vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f);
    return {view, content};
}

}  // namespace brumvale::ui
