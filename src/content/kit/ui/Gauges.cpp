/*
 * Builds gauges by layering images and handing them to the component that drives them. A bar or
 * ring is a track with its fill as a child, and `fillAmount` on the fill shows the value.
 * AddSlider extends AddValueBar, which extends AddProgressBar, so a change to the bar's layers
 * reaches all three.
 */
#include "content/kit/ui/Gauges.h"

#include "content/kit/ui/CanvasOrder.h"
#include "content/kit/ui/Containers.h"

namespace brumvale::ui {

Text& AddPill(Object& parent, const Box& box, std::string_view emoji, std::string_view text) {
    // The height sets all the proportions, so `box` must give one. At 80 the emoji is 92 square
    // and centred 28 from the left end, and the text runs from 80 to 24 short of the right end.
    const float height = box.size.y;
    Object& pill = AddCard(parent, box, palette::kWhite, Sprite::kFullyRound);
    AddIcon(pill, Left(height * 0.35f, 0, height * 1.15f, height * 1.15f), emoji);
    return AddLabel(pill, Inset(height, 0, height * 0.3f, 0), text, height * 0.62f);
}

Image& AddProgressBar(Object& parent, const Box& box, Color color, Color track) {
    Object& bar = AddImage(parent, box, Sprite::Circle(), track).Owner();
    Image& fill = AddImage(bar, Stretch(4), Sprite::Circle().Shaded(palette::kWhite, Rgb(0xeee4e4)), color);
    fill.fillAmount = 0;
    return fill;
}

Image& AddProgressRing(Object& parent, const Box& box, Color color, Color track) {
    const Sprite ring = Sprite::Ring(box.size.x * 0.14f);
    Image& fill = AddImage(AddImage(parent, box, ring, track).Owner(), Stretch(), ring, color);
    fill.fillMethod = FillMethod::Radial;
    fill.fillAmount = 0;
    return fill;
}

Slider& AddValueBar(Object& parent, const Box& box, Color color) {
    Image& fill = AddProgressBar(parent, box, color);
    // The slider goes on the track, the fill's parent, so that its object is the whole gauge.
    auto& slider = fill.Owner().Parent()->Add<Slider>();
    slider.fill = fill;
    slider.interactable = false;
    return slider;
}

Slider& AddSlider(Object& parent, const Box& box, Color color) {
    Slider& slider = AddValueBar(parent, box, color);
    slider.interactable = true;
    slider.touchMargin = 40;
    // Raised by 4 to balance the lip: the face ends 40 above the bar's middle and the lip 42 below
    // it.
    Object& knob = AddCard(slider.Owner(), Left(0, 4, 72, 72), color, Sprite::kFullyRound);
    AddImage(knob, Stretch(14), Sprite::Circle());
    slider.knob = knob.Get<Rect>();
    return slider;
}

Joystick& AddJoystick(Object& parent) {
    Object& root = parent.AddChild("TouchControls");
    root.Add<Canvas>(order::kControls);
    Image& base = AddImage(root, Bottom(0, 0, 270, 270), Sprite::Circle(), palette::kInk.WithAlpha(0.2f));
    Image& rim = AddImage(base.Owner(), Stretch(), Sprite::Ring(7), palette::kWhite.WithAlpha(0.9f));
    Object& knob = AddCard(base.Owner(), Sized(120, 120), palette::kWhite, Sprite::kFullyRound);
    // The base's object stays active because it is the parent of the rim and the knob; hiding just
    // its image lets those two be switched on later.
    base.SetEnabled(false);
    SetActive({rim.Owner(), knob}, false);

    auto& joystick = root.Add<Joystick>();
    joystick.base = base;
    joystick.trim = rim.Owner();
    joystick.knob = knob;
    joystick.radius = 100;
    joystick.restPosition = {0, 260};
    return joystick;
}

}  // namespace brumvale::ui
