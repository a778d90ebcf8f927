/*
 * Makes the ornaments that other models wear: paint for the sides of a box, signs, badges and
 * bulbs. Side patterns are drawn flat by a callback that gets the width and height of a side, and
 * one helper places them round the box. Badges are drawn at unit size and then added whole to a
 * second model, so that a single scale covers the finished drawing.
 */
#include "content/models/Trim.h"

#include <cmath>

#include "content/kit/Lettering.h"
#include "content/kit/Palette.h"

namespace brumvale::models {
using namespace palette;
namespace {

/// How far paint lies off a surface.
constexpr float kCoat = 0.006f;
/// The flat part of a cabinet's side stops this far from each corner.
constexpr float kCorner = 0.1f;

/// Paints every side of a box with `side(width, height)`.
template <class Side>
Model Wrapped(Vec3 size, Side side) {
    // The callback runs twice, and mirroring fills the opposite sides. It must draw facing -z,
    // centred on x and standing on y = 0. A side 2 wide is passed as 1.8, since the corners are
    // left bare.
    Model m;
    m.Add(side(size.x - 2 * kCorner, size.y), {0, 0, -size.z / 2 - kCoat}).MirrorZ();
    m.Add(side(size.z - 2 * kCorner, size.y), {-size.x / 2 - kCoat, 0, 0}, 90).Mirror();
    return m;
}

}  // namespace

Model Cabinet(const Finish& finish, Vec3 size) {
    Model m;
    m.Box(finish.body.Darker(0.35), {size.x - 0.3, 0.12, size.z - 0.3});
    // The body is inset 0.08 a side under the trim, so paint meant to lie on it needs a box 0.16
    // smaller than `size`. The parts overlap in height to leave no gaps.
    m.Slab(finish.body.Darker(0.08), {size.x - 0.16, size.y - 0.2, size.z - 0.16}, kCorner, {0, 0.1, 0});
    m.Fade(finish.body);
    m.Slab(finish.trim, {size.x, 0.13, size.z}, 0.16, {0, size.y - 0.16, 0});
    m.Slab(finish.top, {size.x - 0.16, 0.06, size.z - 0.16}, 0.12, {0, size.y - 0.06, 0});
    return m;
}

Model CandyStripes(Color color, Vec3 size) {
    return Wrapped(size, [color](float width, float height) {
        // Rounding the count makes whole stripes fit. A width of 2 gives 4 stripes, 0.25 wide,
        // centred at -0.75, -0.25, 0.25 and 0.75. The width must round to at least one stripe,
        // because the count divides it.
        const int count = std::lround(width / 0.45f);
        const float step = width / count;
        Model side;
        return side.Panel(color, {step / 2, height}, {(step - width) / 2, height / 2, 0}).Repeat(count, {step, 0, 0});
    });
}

Model Checks(Color color, Vec3 size) {
    return Wrapped(size, [color](float width, float height) {
        const int count = std::lround(width / height);
        const Vec2 check{width / count / 2, height / 2};
        Model side;
        for (const float row : {0.5f, 1.5f}) {
            // The upper row starts one check further along. For 2 by 0.5 the checks are 0.25
            // square, starting at -0.875 below and -0.625 above.
            side.Panel(color, check, {check.x * row - width / 2, check.y * row, 0}).Repeat(count, {check.x * 2, 0, 0});
        }
        return side;
    });
}

Model Bulbs(Color color, int count, float width) {
    Model m;
    // The first and last bulbs sit on the ends, so 9 over 3.2 are 0.4 apart. It takes at least
    // two.
    m.Dome(color, 0.065, {-width / 2, 0, 0}, 5).Turn(-90).Repeat(count, {width / (count - 1), 0, 0});
    return m;
}

Model DonutBadge(Color icing, float radius) {
    Model badge, m;
    badge.Dot(kDough, 1, {}, 14).Dot(icing, 0.82, {0, 0, -0.02}, 12).Dot(kBark, 0.28, {0, 0, -0.04});
    for (int i = 0; i < 6; ++i) {
        // Sprinkles sit every 60 degrees on the icing, while their own turn advances by 130 so
        // that they look scattered.
        const Vec3 at = Euler(0, 0, 60.0f * i) * Vec3(0.56, 0, -0.04);
        badge.Panel(i % 2 ? kWhite : kYellow, {0.26, 0.1}, at).Turn(0, 0, 130.0f * i);
    }
    return m.Add(badge).Scale(radius);
}

Model PizzaBadge(float radius) {
    Model badge, m;
    badge.Decal(kYellow, {{-0.7, 0.6}, {0.7, 0.6}, {0, -1}});
    badge.Stroke(kDough.Darker(0.1), {{-0.62, 0.62}, {0, 0.76}, {0.62, 0.62}}, 0.3, {0, 0, -0.02});
    badge.Dot(kRed, 0.17, {0.24, 0.25, -0.02}, 6).Mirror().Dot(kRed, 0.16, {0, -0.25, -0.02}, 6);
    return m.Add(badge).Scale(radius);
}

Model NamePlate(Color plate, Color ink, std::string_view text, float height) {
    Model m;
    // The width is estimated from the byte count of the text, not measured: "SALE" at 0.62 gives
    // 1.59.
    m.Rounded(plate, {height * (0.53 * text.size() + 0.45), height, 0.1}, 0.045, {0, -height / 2, 0});
    return m.Add(Lettering(ink, text, height * 0.64f), {0, 0, -0.06});
}

Model Cup(Color color) {
    Model m;
    m.Cone(color, 0.08, 0.11, 0.26, {}, 7).Disc(kWhite, 0.12, {0, 0.27, 0}, 7);
    return m.Box(kRed, {0.03, 0.17, 0.03}, {0, 0.26, 0}).Turn(0, 0, -14);
}

}  // namespace brumvale::models
