/*
 * Builds the things that people ride, the robot's parts and the pick-up icons and pads. Vehicles
 * and the robot face +z, so details drawn facing -z, such as lamps and the robot's face, are
 * turned by 180 degrees. Cars share a body and wheels and differ in cabin, paint and load. The
 * icons reuse the full-sized boards and robot at a smaller scale, so a change to those shows up
 * there too.
 */
#include "content/models/Vehicles.h"

#include <array>

#include "content/kit/Lettering.h"
#include "content/kit/Palette.h"
#include "content/models/Items.h"

namespace brumvale::models {
using namespace palette;
namespace {

/// On an axle along x, with its hub cap towards +x.
Model Wheel(Color tyre, float radius, float width) {
    Model wheel, m;
    // The wheel is made lying flat and centred on its width, then tipped so that its top faces +x.
    // Mirroring it across the car therefore keeps the hub cap outside.
    wheel.Puck(tyre, radius, width, {0, -width / 2, 0}, 12).Disc(kSilver, radius * 0.55f, {0, width / 2 + 0.006, 0}, 8);
    return m.Add(wheel).Turn(0, 0, -90);
}

/// Glass all round between pillars, from `back` to `front` along z.
Model Cabin(Color paint, Color roof, float back, float front) {
    constexpr float kHeight = 0.68f;
    // The windscreen leans in by 0.42 and the rear window by 0.18, so the centre of the glass top
    // lies 0.12 behind that of the base. For -1.3 to 0.9 it is -0.32. The cabin must be longer
    // than 0.6, or the top edges cross.
    const float middle = (back + front) / 2 - 0.12f;
    Model m;
    m.Extrude(kSky, {{back, 0}, {front, 0}, {front - 0.42, kHeight}, {back + 0.18, kHeight}}, 1.7)
        .Turn(0, -90)
        .Fade(kGlass);
    // The pillars repeat the glass's two slopes; change them together or glass and paint part.
    m.Rod(paint, 0.08, {0.82, 0, front}, {0.82, kHeight, front - 0.42}, 5).Mirror();
    m.Rod(paint, 0.1, {0.82, 0, back}, {0.82, kHeight, back + 0.18}, 5).Mirror();
    m.Box(paint, {1.74, kHeight, 0.13}, {0, 0, middle});
    return m.Rounded(roof, {1.88, 0.22, front - back - 0.38}, 0.1, {0, kHeight - 0.05, middle});
}

Color ColorOf(PowerUp kind) {
    constexpr std::array kColors{kOrange, kPurple, kPink, kSky};
    // Indexed by the enum's value, so the colours must stay in its order, and a value beyond them
    // throws.
    return kColors.at(static_cast<int>(kind));
}

}  // namespace

Model Car(int kind) {
    constexpr std::array<Color, kCarKinds> kPaints{kRed, kGold, kSky, kGreen};
    // The roof follows from the cabin: the waist at 1.12 plus 0.68 of glass, less 0.05 of overlap,
    // plus 0.22 of roof makes 1.97.
    constexpr float kWaist = 1.12f, kRoof = 1.97f;
    // Kinds past the end wrap round, but they must not be negative: a negative remainder makes the
    // lookup below throw.
    kind %= kCarKinds;
    const Color paint = kPaints.at(kind);
    Model m;
    m.Rounded(paint.Darker(0.1), {2.05, 0.88, 3.9}, 0.3, {0, 0.27, 0}).Fade(paint.Lighter(0.08));
    m.Add(Wheel(kInk, 0.44, 0.34), {0.93, 0.44, 1.2}).Mirror().MirrorZ();
    m.Rounded(kSilver, {1.95, 0.24, 0.3}, 0.1, {0, 0.3, 1.87}).MirrorZ();
    m.Dome(kCream, 0.19, {0.6, 0.8, 1.9}, 8)
        .Turn(75)
        .Mirror()
        .Dome(kBerry, 0.15, {0.62, 0.8, -1.9}, 6)
        .Turn(-75)
        .Mirror();
    m.Panel(kWhite, {0.55, 0.2}, {0, 0.7, -1.956}).MirrorZ().Box(kWhite, {0.22, 0.16, 0.1}, {1.03, 1.15, 0.7}).Mirror();
    m.Box(kWhite, {2.08, 0.06, 0.24}, {0, 0.8, -0.1});

    if (kind == 0) {
        // Bonnet stripes lie at 1.156, just above the body's top at 1.15.
        m.Add(Cabin(paint, kWhite, -1.3, 0.9), {0, kWaist, 0}).Quad(kWhite, {0.2, 0.72}, {0.2, 1.156, 1.28}).Mirror();
    } else if (kind == 1) {
        m.Add(Cabin(paint, paint, -1.25, 0.95), {0, kWaist, 0})
            .Rounded(kWhite, {1, 0.34, 0.3}, 0.06, {0, kRoof - 0.03, -0.25});
        // The letters face -z, 0.01 off the sign's rear face at -0.40, so they read from behind
        // the car.
        m.Add(Lettering(kInk, "TAXI", 0.22), {0, kRoof + 0.14, -0.41});
        m.Panel(kInk, {0.16, 0.16}, {1.031, 0.68, -0.6}).Turn(0, -90).Repeat(5, {0, 0, 0.3}).Mirror();
    } else if (kind == 2) {
        m.Add(Cabin(kWhite, kWhite, -1.65, 1.35), {0, kWaist, 0});
        // A sphere squashed to 0.84 by 0.16 by 2.7 makes a board on the roof. The repeat that
        // follows doubles the rack's bar, not the board.
        m.Sphere(kOrange, 1, {0, kRoof + 0.1, -0.25}, 8)
            .Scale({0.42, 0.08, 1.35})
            .Box(kSlate, {1.6, 0.06, 0.1}, {0, kRoof, -0.9});
        m.Repeat(2, {0, 0, 1.3});
    } else {
        // This cabin starts at -0.5 instead of behind -1.2, which leaves room for the dark load
        // bed and its cargo.
        m.Add(Cabin(paint, kCream, -0.5, 1), {0, kWaist, 0}).Quad(kForest.Darker(0.3), {1.4, 1}, {0, 1.156, -1.15});
        m.Rounded(kCardboard, {0.65, 0.5, 0.65}, 0.04, {-0.3, 1.14, -1.15}).Sphere(kOrange, 0.27, {0.4, 1.36, -1.2}, 8);
    }
    return m;
}

Model Scooter() {
    Model m;
    // The mirrored halves overlap by 0.02 in the middle and form one wheel 0.26 wide, with a hub
    // cap on either side.
    m.Add(Wheel(kInk, 0.32, 0.14), {0.06, 0.32, 0.85})
        .Mirror()
        .MirrorZ()
        .Slab(kForest, {0.6, 0.14, 1.1}, 0.15, {0, 0.26, 0.1});
    m.Rounded(kGreen, {0.72, 0.55, 1.1}, 0.25, {0, 0.35, -0.55})
        .Rounded(kChocolate, {0.52, 0.16, 0.8}, 0.07, {0, 0.88, -0.35});
    m.Rounded(kGreen, {0.72, 0.95, 0.2}, 0.09, {0, 0.3, 0.68}).Turn(-10).Dome(kGreen, 0.3, {0, 0.45, 0.88}, 8);
    m.Capsule(kInk, 0.055, {-0.45, 1.42, 0.5}, {0.45, 1.42, 0.5}).Sphere(kGreen, 0.19, {0, 1.37, 0.54}, 8);
    m.Dot(kCream, 0.12, {0, 1.38, 0.735}).Turn(0, 180);
    return m.Rounded(kRed, {0.7, 0.55, 0.55}, 0.06, {0, 0.95, -0.98}).Disc(kWhite, 0.18, {0, 1.506, -0.98});
}

Model Skateboard() {
    Model m;
    // The deck's top is at kDeckHeight, as on the hoverboard, so a rider stands equally high on
    // both. The grip and the star lie 0.005 and 0.01 above it.
    m.Slab(kOrange, {0.85, 0.1, 2.1}, 0.4, {0, kDeckHeight - 0.1, 0})
        .Quad(kInk, {0.55, 1.4}, {0, kDeckHeight + 0.005, 0});
    m.Decal(kYellow, StarOutline(0.24), {0, kDeckHeight + 0.01, 0}).Turn(90);
    m.Box(kSteel, {0.7, 0.3, 0.12}, {0, 0.18, 0.62}).MirrorZ();
    return m.Add(Wheel(kTeal, 0.21, 0.2), {0.42, 0.21, 0.62}).Mirror().MirrorZ();
}

Model Hoverboard() {
    Model m;
    m.Slab(kPurple, {1, 0.14, 2}, 0.48, {0, kDeckHeight - 0.14, 0})
        .Quad(kLilac, {0.6, 1.1}, {0, kDeckHeight + 0.005, 0});
    // Laid flat, the chevron points to +z, the way the board travels.
    m.Stroke(kYellow, {{-0.2, 0}, {0, 0.2}, {0.2, 0}}, 0.1, {0, kDeckHeight + 0.01, 0.62}).Turn(90);
    m.Capsule(kWhite, 0.17, {0.55, 0.42, -0.75}, {0.55, 0.42, -0.15}).Mirror();
    // The flames are tipped to trail towards -z and start inside the pods' rounded ends, which
    // reach -0.92.
    m.Cone(kSky, 0.14, 0, 0.55, {0.55, 0.42, -0.87}, 6).Turn(-90).Mirror();
    return m.Cone(kGlass, 0.1, 0.36, 0.28, {0, 0.15, 0.5}, 10).Fade(kSky).MirrorZ();
}

// Body, head and brush are separate models, each on its own origin, so that a caller can place and
// turn them independently.
Model RobotBody() {
    Model m;
    m.Puck(kSlate, 0.6, 0.2, {0, 0.06, 0}, 14).Lathe(kWhite, {{0.5, 0.25}, {0.52, 0.55}, {0.4, 0.9}, {0, 1}});
    m.Lathe(kSky, {{0.53, 0.42}, {0.53, 0.56}}).Dot(kLime, 0.09, {0, 0.72, 0.475}).Turn(18, 180);
    m.Rod(kSteel, 0.07, {0.45, 0.72, 0.1}, {0.4, 0.72, 0.7}).Mirror();
    return m.Sphere(kSky, 0.13, {0.4, 0.72, 0.75}, 6).Mirror();
}

Model RobotHead() {
    Model m, face;
    face.Dot(kTeal.Lighter(0.4), 0.085, {0.17, 0.04, 0}).Mirror();
    face.Stroke(kTeal.Lighter(0.4), {{-0.08, -0.08}, {0, -0.11}, {0.08, -0.08}}, 0.035);
    m.Rounded(kWhite, {0.92, 0.62, 0.72}, 0.2).Rounded(kInk, {0.72, 0.42, 0.14}, 0.06, {0, 0.1, 0.32});
    // The face is drawn facing -z, so it is turned round. It lies 0.006 in front of the screen,
    // which ends at z = 0.39.
    m.Add(face, {0, 0.31, 0.396}, 180).Rod(kSky, 0.14, {-0.53, 0.3, 0}, {0.53, 0.3, 0}, 8);
    return m.Rod(kSteel, 0.025, {0, 0.6, 0}, {0, 0.85, 0}, 4).Sphere(kRed, 0.09, {0, 0.9, 0}, 6);
}

Model RobotBrush() {
    Model m;
    // The bar is centred on the axis, so three copies make six arms.
    return m.Box(kYellow, {0.62, 0.05, 0.09}, {0, 0.03, 0}).Around(3);
}

Model PowerUpIcon(PowerUp kind) {
    Model m;
    switch (kind) {
        case PowerUp::Skateboard:
            return m.Add(Skateboard(), {0, -0.3, 0}).Turn(-25).Scale(0.75);
        case PowerUp::Hoverboard:
            return m.Add(Hoverboard(), {0, -0.3, 0}).Turn(-25).Scale(0.75);
        case PowerUp::Capacity:
            // Three donuts piled one donut height apart, starting at -0.5.
            for (int i = 0; i < 3; ++i) m.Add(Donut(i), {0, kDonutHeight * i - 0.5, 0});
            return m.Add(FloorArrow(), {0, 0.75, 0.05}).Turn(-90).Scale(0.7);
        case PowerUp::Robot:
            m.Add(RobotBody(), {0, -0.6, 0}).Scale(0.7);
            // At 0.7 the body spans -0.6 to 0.1, so the head at 0.08 sinks in slightly and leaves
            // no gap.
            return m.Add(RobotHead(), {0, 0.08, 0}).Scale(0.7);
    }
    // Reached by a value that matches no case, which gives an empty icon.
    return m;
}

Model PowerUpPad(PowerUp kind) {
    Model m;
    // Pad, disc and star step up by 0.006 from 0.08, so each shows above the last.
    m.Puck(ColorOf(kind), 0.95, 0.08, {}, 20).Disc(kWhite, 0.76, {0, 0.086, 0}, 20);
    return m.Decal(ColorOf(kind).Lighter(0.45), StarOutline(0.62), {0, 0.092, 0}).Turn(90);
}

}  // namespace brumvale::models
