/*
 * Creates the pictures and texts that the rest of the UI kit is put together from. Everything goes
 * through AddElement, which makes a child object with a Rect; the other functions add an Image or
 * a Text to such an object. The special ones call the plain ones and then adjust the component
 * they get back, so a change to a plain one reaches them too.
 */
#include "content/kit/ui/Elements.h"

namespace brumvale::ui {

Object& AddElement(Object& parent, const Box& box, std::string name) {
    // The box is split up: its position becomes the object's own, while its size and anchors go to
    // the Rect.
    Object& element = parent.AddChild(std::move(name), Vec3(box.position, 0));
    element.Add<Rect>(box.size, box.anchors);
    return element;
}

Image& AddImage(Object& parent, const Box& box, Sprite sprite, Color color) {
    return AddElement(parent, box, "Image").Add<Image>(std::move(sprite), color);
}

Image& AddIcon(Object& parent, const Box& box, std::string_view emoji) {
    return AddImage(parent, box, Sprite::Emoji(emoji));
}

Image& AddPlate(Object& parent, const Box& box, Color color, float radius) {
    return AddImage(parent, box, Sprite::RoundedBox(radius), color);
}

Object& AddRays(Object& parent, const Box& box, Color color) {
    constexpr int kRays = 10;
    constexpr float kStep = 360.0f / kRays;
    // The blur goes by the width, so `box` needs a fixed one. At 300 the blur is 100, the glow is
    // inset by 60 and the rays by 50.
    const float fade = box.size.x / 3;
    Object& rays = AddElement(parent, box, "Rays");
    AddImage(rays, Stretch(fade * 0.6f), Sprite::Circle().Blurred(fade), color.WithAlpha(0.6f));
    for (int i = 0; i < kRays; ++i) {
        Image& ray = AddImage(rays, Stretch(fade / 2), Sprite::Wedge(kStep / 2).Blurred(fade), color.WithAlpha(0.7f));
        ray.Owner().SetLocalRotation(Euler(0, 0, kStep * static_cast<float>(i)));
    }
    return rays;
}

Text& AddLabel(Object& parent, const Box& box, std::string_view text, float size, Color color, TextAlign align) {
    Text& label = AddElement(parent, box, "Label").Add<Text>(text, TextStyle{.size = size, .align = align});
    label.color = color;
    return label;
}

Text& AddOutlinedLabel(Object& parent, const Box& box, std::string_view text, float size, Color color) {
    Text& label = AddLabel(parent, box, text, size, color);
    label.outline = 0.11f;
    label.outlineColor = palette::kInk;
    return label;
}

Text& AddParagraph(Object& parent, const Box& box, std::string_view text, float size, Color color) {
    Text& paragraph = AddLabel(parent, box, text, size, color);
    paragraph.style.wrap = true;
    return paragraph;
}

Color LipColor(Color face) {
    // The face is deepened by a paler copy of itself, then tinted. For a white face the last
    // factor is all that remains.
    return face * face.Lighter(0.6f) * Rgb(0xcdc6e2);
}

}  // namespace brumvale::ui
