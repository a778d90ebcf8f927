/*
 * Models the furniture, plants and wall pieces that dress the rooms, from primitives with literal
 * sizes. Boxes and cylinders stand on the height given for them, so one part's top is the next
 * part's position, and moving a shelf or a rim means moving what rests on it. Flat details are
 * stacked towards -z in steps of a few thousandths so that they do not flicker. Sweet hands out
 * the mixed colours by index.
 */
#include "content/models/Decor.h"

#include <array>
#include <cmath>

#include "content/kit/Lettering.h"
#include "content/kit/Palette.h"
#include "content/models/Items.h"
#include "content/models/Trim.h"

namespace brumvale::models {
using namespace palette;
namespace {

constexpr std::array kSweets{kPink, kYellow, kTeal, kRed, kSky, kPurple};

Color Sweet(int index) {
    // Index 6 starts again at pink. Indices should not be negative: the unsigned size turns -1
    // into a huge number, which lands on 3 and not on the last colour.
    return kSweets.at(index % kSweets.size());
}

Model Sack() {
    Model m;
    m.Lathe(kPeach, {{0.34, 0}, {0.45, 0.2}, {0.42, 0.62}, {0.13, 0.88}, {0.24, 1.05}, {0, 1}}, {}, 8).Fade(kWhite);
    // Both bands follow the sack's slope about 0.01 outside it. At height 0.3 the sack is some
    // 0.443 in radius and the blue band 0.455.
    return m.Lathe(kBlue, {{0.455, 0.3}, {0.44, 0.5}}, {}, 8).Lathe(kBark, {{0.19, 0.84}, {0.17, 0.92}}, {}, 8);
}

Model Crate(Color produce) {
    Model m;
    m.Box(kWood, {0.8, 0.5, 1})
        .Quad(kChocolate, {0.68, 0.88}, {0, 0.505, 0})
        .Box(kBark, {0.81, 0.05, 1.01}, {0, 0.22, 0});
    // Three in a row at z -0.29, 0 and 0.29, then mirrored in x: six in all.
    return m.Dome(produce, 0.17, {0.17, 0.5, -0.29}, 6).Scale({1, 1.2, 1}).Repeat(3, {0, 0, 0.29}).Mirror();
}

}  // namespace

Model PottedPlant(int kind) {
    constexpr std::array kPots{kWhite, kPink, kTerracotta};
    // Kind 3 is the first again. The modulo is unsigned, so a negative kind stays in range but
    // does not count backwards.
    kind %= kPots.size();
    Model m;
    m.Lathe(kPots.at(kind), {{0.28, 0}, {0.38, 0.48}, {0.44, 0.5}, {0.44, 0.64}, {0.35, 0.64}}, {}, 10);
    m.Disc(kChocolate, 0.37, {0, 0.6, 0}, 10);
    if (kind == 0) {
        m.Sphere(kForest, 1, {0, 1.05, 0.33}, 5).Scale({0.22, 0.55, 0.07}).Turn(35).Fade(kLime).Around(5);
        m.Sphere(kGreen, 1, {0, 1.3, -0.13}, 5).Scale({0.2, 0.65, 0.07}).Turn(-12).Fade(kLime).Around(3);
    } else if (kind == 1) {
        m.Cylinder(kBark, 0.06, 0.6, {0, 0.6, 0}, 5).Sphere(kForest, 0.52, {0, 1.5, 0}).Fade(kLime);
    } else {
        m.Capsule(kGreen, 0.21, {0, 0.6, 0}, {0, 1.4, 0})
            .Capsule(kGreen, 0.12, {0.2, 0.95, 0}, {0.4, 1.25, 0})
            .Mirror();
        m.Sphere(kPink, 0.11, {0, 1.63, 0}, 5);
    }
    return m;
}

Model Fridge() {
    Model m;
    m.Rounded(kTeal, {1.4, 2.4, 1}, 0.18, {0, 0, 0.05}).Fade(kMint);
    // The lower door spans 0.14 to 1.49 and the upper one 1.54 to 2.22, which leaves a gap of
    // 0.05.
    m.Rounded(kMint, {1.24, 1.35, 0.16}, 0.07, {0, 0.14, -0.46})
        .Rounded(kMint, {1.24, 0.68, 0.16}, 0.07, {0, 1.54, -0.46});
    // The repeat gives each door a handle, from 0.98 to 1.38 and from 1.64 to 2.04.
    m.Box(kSlate, {0.08, 0.4, 0.08}, {-0.44, 0.98, -0.58}).Repeat(2, {0, 0.66, 0});
    m.Panel(kYellow, {0.3, 0.34}, {0.2, 1.05, -0.546}).Turn(0, 0, 8);
    return m.Add(DonutBadge(kPink, 0.17), {0.15, 1.88, -0.546});
}

Model Shelves() {
    Model m;
    m.Box(kWhite, {0.08, 2.1, 0.7}, {1.06, 0, 0}).Mirror().Box(kPeach, {2.1, 2.05, 0.05}, {0, 0, 0.32});
    // Boards at 0.15, 0.87 and 1.59, each 0.07 thick, have their tops at 0.22, 0.94 and 1.66.
    // Those are the heights at which the goods below are placed.
    m.Box(kWood, {2.1, 0.07, 0.68}, {0, 0.15, 0}).Repeat(3, {0, 0.72, 0});
    for (int i = 0; i < 4; ++i) {
        const float x = 0.5f * i - 0.75f;
        m.Cylinder(Sweet(i), 0.18, 0.34, {x, 1.66, -0.05}, 7).Cylinder(kWhite, 0.15, 0.08, {x, 2, -0.05}, 7);
        // The offset of 3 keeps a box from having the colour of the jar above it; the fourth one
        // wraps round to the first colour. Heights alternate between 0.34 and 0.44.
        m.Box(Sweet(i + 3), {0.36, 0.34 + 0.1 * (i % 2), 0.4}, {x, 0.94, -0.12});
    }
    return m.Box(kCardboard, {0.8, 0.48, 0.55}, {0.48, 0.22, -0.05}).Mirror();
}

Model FlourSacks() {
    Model m;
    m.Box(kWood, {1.7, 0.1, 1.2}).Add(Sack(), {-0.4, 0.1, 0.15}).Add(Sack(), {0.42, 0.1, 0.2}).Turn(0, 20, -7);
    return m.Add(Sack(), {0.05, 0.1, -0.35}).Scale(0.7).Turn(-8);
}

Model Crates() {
    Model m;
    return m.Add(Crate(kRed), {-0.44, 0, 0}).Add(Crate(kGreen), {0.44, 0, 0}, 6);
}

Model MenuBoard() {
    Model m, leaf;
    leaf.Rounded(kWood, {1.1, 1.5, 0.08}, 0.035).Panel(kInk, {0.92, 1.2}, {0, 0.82, -0.046});
    leaf.Add(Lettering(kYellow, "MENU", 0.22), {0, 1.22, -0.052});
    leaf.Panel(kWhite, {0.42, 0.05}, {0.13, 0.4, -0.052}).Repeat(3, {0, 0.26, 0});
    // The same start and step as the white lines, 0.4 and 0.26, put a dot beside each line.
    for (int i = 0; i < 3; ++i) leaf.Dot(Sweet(i), 0.09, {-0.26, 0.4 + 0.26 * i, -0.052});
    // Leaning 15 degrees over a height of 1.5 moves the top by about 0.39, so from z -0.42 the
    // leaf nearly meets its mirror image at the top.
    return m.Add(leaf, {0, 0, -0.42}).Turn(15).MirrorZ();
}

Model Jukebox() {
    Model m;
    m.Rounded(kRed, {1.4, 1.4, 0.8}, 0.06).Rod(kRed, 0.69, {0, 1.35, -0.39}, {0, 1.35, 0.39}, 16);
    // Half a ring, turned upright to arch over the front. The tubes added next stand at its
    // radius, 0.57, and end at its centre's height, 1.35, so that they carry on from its ends.
    m.Torus(kYellow, 0.57, 0.09, {0, 1.35, -0.41}, 8, 180).Turn(-90);
    m.Rod(kTeal, 0.09, {0.57, 0.1, -0.41}, {0.57, 1.35, -0.41}).Fade(kYellow).Mirror();
    m.Dot(kGlass, 0.45, {0, 1.38, -0.406}, 12).Dot(kInk, 0.3, {0, 1.42, -0.412}, 12).Dot(kPink, 0.1, {0, 1.42, -0.418});
    m.Box(kCream, {0.9, 0.16, 0.14}, {0, 0.92, -0.44}).Panel(kInk, {0.8, 0.65}, {0, 0.5, -0.406});
    return m.Panel(kGold, {0.05, 0.65}, {-0.3, 0.5, -0.412}).Repeat(5, {0.15, 0, 0});
}

Model GumballMachine() {
    Model m;
    m.Lathe(kRed, {{0.4, 0}, {0.36, 0.12}, {0.22, 0.3}, {0.3, 0.95}, {0, 0.95}}, {}, 10)
        .Sphere(kGlass, 0.45, {0, 1.3, 0});
    for (int i = 0; i < 22; ++i) {
        const float elevation = i % 2 ? 18 : -8;
        // A point on the front of the globe, 0.002 outside the glass. Even and odd dots form two
        // rings at different heights; Turn lays the dot against the curve before Orbit carries it
        // round the axis.
        const Vec3 at = kUp * 1.3f - Euler(elevation, 0, 0) * kForward * 0.452f;
        m.Dot(Sweet(i), 0.105, at).Turn(elevation).Orbit(360.0f * i / 22);
    }
    return m.Dome(kRed, 0.2, {0, 1.69, 0}, 8).Dot(kSilver, 0.1, {0, 0.68, -0.28});
}

Model Balloons() {
    Model m;
    m.Cone(kGold, 0.16, 0.06, 0.2, {}, 6);
    for (int i = 0; i < 3; ++i) {
        // A third of a turn apart, at heights 2, 2.28 and 2.56, so that the balloons crowd
        // together without sitting level.
        const Vec3 at = Yaw(120.0f * i) * Vec3(0, 2 + 0.28 * i, 0.36);
        m.Rod(kWhite, 0.014, {}, at, 3).Sphere(Sweet(i), 0.34, at).Scale({1, 1.18, 1}).Fade(Sweet(i).Lighter(0.3));
    }
    return m;
}

Model WallWindow(Color awning) {
    Model m;
    m.Box(kWhite, {2.2, 1.2, 0.1}, {0, -0.6, 0}).Panel(kSky, {0.94, 1}, {0.52, 0, -0.056}).Fade(kGlass).Mirror();
    // The panes' centres are 1.04 apart, so the repeat puts the glint at the same place in both.
    // Mirror would slant the second one the other way.
    m.Stroke(kWhite, {{0, -0.3}, {0.3, 0.05}}, 0.07, {-0.75, 0, -0.062}).Repeat(2, {1.04, 0, 0});
    return m.Box(kWhite, {2.35, 0.08, 0.3}, {0, -0.66, -0.05}).Add(Awning(awning, 2.4, 0.3), {0, 0.85, 0});
}

Model Poster(int kind) {
    constexpr std::array kGrounds{kMint, kForest, kYellow};
    constexpr float kFace = -0.05f;
    kind %= kGrounds.size();
    Model m;
    m.Box(kWhite, {0.9, 1.1, 0.08}, {0, -0.55, 0}).Panel(kGrounds.at(kind), {0.76, 0.96}, {0, 0, kFace + 0.005});
    // The cup is a solid model; squashing its depth to a fifth makes it a relief on the poster.
    if (kind == 2) return m.Add(Cup(kBlue), {0, -0.38, kFace}).Scale({2, 1.8, 0.2});
    return m.Add(kind == 0 ? DonutBadge(kPink, 0.32) : PizzaBadge(0.38), {0, 0, kFace});
}

Model WallClock() {
    Model m;
    m.Puck(kTeal, 0.45, 0.1).Turn(-90).Dot(kWhite, 0.35, {0, 0, -0.106}, 16);
    return m.Stroke(kInk, {{0, 0.24}, {0, 0}, {0.16, -0.08}}, 0.05, {0, 0, -0.112});
}

Model Bunting() {
    Model m;
    for (int i = 0; i < 7; ++i) {
        const float x = (i - 3) * 3.0f / 7;
        // The string sags as 0.1 x², from -0.06 at the end flags to -0.225 in the middle. Its
        // slope of 0.2 x is about 11 x in degrees, which tilts each flag along it.
        m.Decal(Sweet(i), {{-0.2, 0}, {0.2, 0}, {0, -0.4}}, {x, 0.1 * x * x - 0.225, -0.03}).Turn(0, 0, 11 * x);
    }
    return m;
}

Model Awning(Color color, float width, float depth) {
    // Always an odd number, so both outer stripes have the awning's own colour. A width of 2.4
    // gives 2 * 3 + 1 = 7 stripes, and 3.1 gives 9, both about 0.34 wide.
    const int stripes = 2 * std::lround(width / 0.8f) + 1;
    const float step = width / stripes, drop = depth / 2;
    Model m;
    for (int i = 0; i < stripes; ++i) {
        const Color cloth = i % 2 ? kWhite : color;
        const float x = step * (i + 0.5f) - width / 2, half = step / 2;
        // The outline is a side view, running outwards and down, and is extruded across one
        // stripe. The quarter turn then points its slope to -z.
        m.Extrude(cloth, {{0, 0}, {depth, -drop}, {depth, -drop - 0.06}, {0, -0.06}}, step, {x, 0, 0}).Turn(0, 90);
        // The scalloped flap hangs at the front edge and starts 0.01 above the cloth's underside,
        // so no gap shows between them.
        m.Decal(cloth, {{-half, 0}, {half, 0}, {half, -0.1}, {half / 2, -0.18}, {-half / 2, -0.18}, {-half, -0.1}},
                {x, -drop - 0.05, -depth});
    }
    return m;
}

}  // namespace brumvale::models
