/*
 * Assembles buttons and switches from nested images. A styled button's own object carries the
 * touch target and the lip image, and its face is a child that leaves the lip showing below;
 * captions, icons and gloss hang on the face. The styled buttons all start from `AddBlankButton`,
 * and `AddAdButton` rearranges what `AddButton` made. Sizes derive from the face height, so looks
 * scale with the box.
 */
#include "content/kit/ui/Buttons.h"

namespace brumvale::ui {
namespace {

constexpr float kSmallestTarget = 110;

template <class Target>
Target& AddTarget(Object& parent, const Box& box, std::string_view name) {
    auto& target = AddElement(parent, box, std::string(name)).Add<Target>();
    const float narrowest = glm::min(box.size.x, box.size.y);
    // The shortfall is split over both sides: a switch 90 high gets a margin of 10. Stretched
    // boxes have sizes of zero or less and keep the default margin.
    if (narrowest > 0) target.touchMargin = glm::max(0.0f, (kSmallestTarget - narrowest) / 2);
    return target;
}

/// Stretched boxes have no height of their own, and get the looks of an ordinary button.
float FaceHeight(const Box& box) {
    return (box.size.y > 0 ? box.size.y : kSmallestTarget) - kLip;
}

StyledButton& AddPictureButton(Object& parent, const Box& box, std::string_view emoji, Color color, float radius,
                               float margin) {
    StyledButton& button = AddBlankButton(parent, box, color, radius);
    button.icon = AddIcon(button.face->Owner(), Stretch(margin), emoji);
    return button;
}

Object& AddSwitchLook(Object& parent, Color track, const Box& knob) {
    Object& look = AddImage(parent, Stretch(), Sprite::Circle(), track).Owner();
    // The same disc 4 units lower gives the knob a lip of its own.
    AddImage(look, {knob.position - Vec2(0, 4), knob.size, knob.anchors}, Sprite::Circle(), LipColor(track));
    AddImage(look, knob, Sprite::Circle());
    return look;
}

}  // namespace

void StyledButton::SetColor(Color color) {
    face->color = color;
    // The lip is the image on the button's own object, so that image and `face` must both exist
    // before this is called.
    Owner().Get<Image>()->color = LipColor(color);
}

StyledButton& Named(std::string name, StyledButton& button) {
    button.Owner().SetName(std::move(name));
    return button;
}

StyledButton& AddBlankButton(Object& parent, const Box& box, Color color, float radius) {
    auto& button = AddTarget<StyledButton>(parent, box, "Button");
    button.Owner().Add<Image>(Sprite::RoundedBox(radius));
    button.face = AddImage(button.Owner(), Inset(0, 0, 0, kLip), Sprite::RoundedBox(radius));
    // Less than the whole lip, so a fifth of its height is left over when the button is pressed.
    button.sinkDepth = kLip * 0.8f;
    button.SetColor(color);
    return button;
}

StyledButton& AddButton(Object& parent, const Box& box, std::string_view caption, Color color) {
    const float height = FaceHeight(box);
    // The corner radius stops growing at a face height of 137.5, and the caption size below at
    // about 130.
    const float radius = glm::min(height * 0.32f, 44.0f);
    StyledButton& button = AddBlankButton(parent, box, color, radius);
    Object& face = button.face->Owner();
    // Taking the 6 units of inset off the radius keeps the gloss corners parallel to those of the
    // face.
    const Sprite gloss = Sprite::RoundedBox(radius - 6).Shaded(palette::kWhite, palette::kWhite.WithAlpha(0));
    AddImage(face, Inset(6, 6, 6, height * 0.2f), gloss, palette::kWhite.WithAlpha(0.3f));

    button.caption = AddOutlinedLabel(face, Inset(22, 6, 22, 6), caption, glm::min(height * 0.46f, 60.0f));
    button.caption->outline = 0.09f;
    button.caption->outlineColor = LipColor(color).Darker(0.25f);
    return button;
}

StyledButton& AddAdButton(Object& parent, const Box& box, std::string_view caption) {
    StyledButton& button = AddButton(parent, box, caption, palette::kBlue);
    const float width = glm::min(FaceHeight(box) * 0.56f, 72.0f);
    // Half the width is added because boxes are placed by their centre; the plate's left edge
    // lands 22 units in, where the caption used to begin.
    button.icon = AddPlate(button.face->Owner(), Left(22 + width / 2, 0, width, width * 0.8f), palette::kWhite, 14);
    Image& play = AddImage(button.icon->Owner(), At(2, 0, width * 0.46f, width * 0.4f), Sprite::Triangle());
    play.color = palette::kBlue;
    // The quarter turn makes the triangle point sideways, so its width of 0.46 ends up as its
    // height.
    play.Owner().SetLocalRotation(Euler(0, 0, -90));

    Rect& captionRect = *button.caption->Owner().Get<Rect>();
    // Narrowing by the plate and a gap of 10, then shifting by half of that, moves only the left
    // edge. With a plate of 72 the left margin grows from 22 to 104 and the right one stays 22.
    captionRect.size.x -= width + 10;
    captionRect.SetAnchoredPosition({(width + 10) / 2, 0});
    return button;
}

StyledButton& AddIconButton(Object& parent, const Box& box, std::string_view emoji, Color color) {
    return AddPictureButton(parent, box, emoji, color, FaceHeight(box) * 0.29f, FaceHeight(box) * 0.13f);
}

StyledButton& AddRoundButton(Object& parent, const Box& box, std::string_view emoji, Color color) {
    // The box's height is ignored: width plus lip leaves a square face, which full rounding turns
    // into a circle.
    const Box round{box.position, {box.size.x, box.size.x + kLip}, box.anchors};
    return AddPictureButton(parent, round, emoji, color, Sprite::kFullyRound, box.size.x * 0.19f);
}

StyledButton& AddCloseButton(Object& parent, const Box& box) {
    StyledButton& button = Named("Close", AddBlankButton(parent, box, palette::kRed, Sprite::kFullyRound));
    // Two bars crossed at right angles form the X.
    for (const float roll : {45.0f, -45.0f}) {
        Image& stroke = AddImage(button.face->Owner(), Sized(box.size.x * 0.56f, box.size.x * 0.14f), Sprite::Circle());
        stroke.Owner().SetLocalRotation(Euler(0, 0, roll));
    }
    return button;
}

Switch& AddSwitch(Object& parent, const Box& box, bool on) {
    auto& toggle = AddTarget<Switch>(parent, box, "Switch");
    const float half = box.size.y / 2;
    // Leaves 10 units around the knob: a switch 90 high has a knob of 70, centred 45 from its end.
    // The 2 units of lift make room for the knob's lip.
    const float knob = box.size.y - 20;
    toggle.offLook = AddSwitchLook(toggle.Owner(), palette::kSteel, Left(half, 2, knob, knob));
    toggle.onLook = AddSwitchLook(toggle.Owner(), palette::kGreen, Right(-half, 2, knob, knob));
    toggle.sinkDepth = 3;
    // Comes last, once both looks are in place to be switched between.
    toggle.SetOnWithoutNotify(on);
    return toggle;
}

}  // namespace brumvale::ui
