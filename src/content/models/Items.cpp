/*
 * Builds the small goods, from donuts and pizzas to bills, paper and the arrows, each call
 * returning a fresh model. Variants come from constant tables indexed by a wrapped number, and
 * scattered details are placed by arithmetic on a loop counter, so the same argument gives the
 * same model. Heights shared with stacking code come from the header's constants where the builder
 * uses them; the donut, pizza and trash profiles have their heights written out, so those have to
 * be kept in step by hand.
 */
#include "content/models/Items.h"

#include <array>
#include <cmath>

#include "content/kit/Palette.h"

namespace brumvale::models {
using namespace palette;
namespace {

struct Glaze {
    Color icing;
    std::array<Color, 3> sprinkles;
};

// The row is the glaze number, so reordering rows recolours what callers ask for: the machine
// pictures take `Donut(0)` for pink and `Donut(1)` for chocolate.
constexpr std::array<Glaze, kDonutGlazes> kGlazes{{
    {kPink, {kWhite, kYellow, kSky}},
    {kChocolate, {kWhite, kPink, kYellow}},
    {kSky, {kWhite, kYellow, kBerry}},
    {kWhite, {kRed, kBlue, kGreen}},
    {kYellow, {kChocolate, kRed, kWhite}},
    {kPurple.Lighter(0.2f), {kWhite, kYellow, kMint}},
}};

/// A carried donut is a few dozen pixels across: ten sides keep it round and spare triangles in a busy shop.
constexpr int kDonutSides = 10;

/// Spreads things round a ring without a visible pattern.
constexpr float kGoldenAngle = 137.5f;

}  // namespace

Model Donut(int glaze) {
    // Glaze 7 wraps to 7 % 6 = 1, chocolate. The number must not be negative: -1 % 6 stays -1,
    // which `at` rejects by throwing.
    const auto& [icing, sprinkles] = kGlazes.at(glaze % kDonutGlazes);
    Model m;
    m.Lathe(kDough, {{0.33, 0}, {0.41, 0.1}, {0.36, 0.205}}, {}, kDonutSides).Fade(kDough.Lighter(0.2));
    // At y = 0.185 the dough has narrowed to about 0.37, so icing that starts at 0.378 overhangs
    // it. The crown at 0.268 stays under `kDonutHeight`, which lets donuts stack without cutting
    // into each other.
    m.Lathe(icing, {{0.378, 0.185}, {0.335, 0.245}, {0.245, 0.268}, {0.15, 0.22}, {0.115, 0.1}}, {}, kDonutSides);
    for (int i = 0; i < 12; ++i) {
        // Every third sprinkle goes on the inner ring: four inside, eight outside, 30 degrees
        // apart.
        const bool outer = i % 3 != 0;
        Model sprinkle;
        sprinkle.Quad(sprinkles[i / 2 % 3], {0.1, 0.04}).Turn(0, 50.0f * i);
        // The turns of 15 and -25 roughly match the icing's slope on either side of its crown, and
        // the heights keep the sprinkles about 0.01 above it. A new icing profile needs new values
        // here.
        m.Add(sprinkle, {0, outer ? 0.265 : 0.257, outer ? 0.295 : 0.2}).Turn(outer ? 15 : -25).Orbit(30.0f * i);
    }
    return m;
}

Model FineDonut(int glaze) {
    const auto& [icing, sprinkles] = kGlazes.at(glaze % kDonutGlazes);
    Model m;
    m.Lathe(kDough, {{0.13, 0.15}, {0.16, 0.04}, {0.26, 0}, {0.36, 0.04}, {0.4, 0.13}, {0.39, 0.17}}, {}, 20);
    m.Lathe(icing,
            {{0.395, 0.16}, {0.385, 0.205}, {0.34, 0.255}, {0.26, 0.28}, {0.18, 0.255}, {0.135, 0.2}, {0.125, 0.14}},
            {}, 20);
    for (int i = 0; i < 20; ++i) {
        // Cycles through -24, 0 and 24, which picks one of three rings across the crown.
        const float lean = 24.0f * (i % 3 - 1);
        Model sprinkle;
        sprinkle.Box(sprinkles[i / 2 % 3], {0.075, 0.016, 0.024}).Turn(0, kGoldenAngle * i);
        // A lean of 24 moves the sprinkle out to 0.26 + 0.069 = 0.329 and down to 0.278 - 0.022 =
        // 0.256, following the rounded icing; -24 does the same towards the hole.
        m.Add(sprinkle, {0, 0.278 - std::abs(lean) / 1100, 0.26 + lean / 350}).Turn(lean).Orbit(18.0f * i);
    }
    return m;
}

Model Pizza(int kind) {
    // A kind is a pair of colours that alternate over the pizza; a kind with one topping repeats
    // it.
    constexpr std::array<std::array<Color, 2>, kPizzaKinds> kToppings{{{kRed, kRed}, {kRed, kForest}, {kInk, kGreen}}};
    const auto& toppings = kToppings.at(kind % kPizzaKinds);
    Model m;
    m.Lathe(kDough.Darker(0.15), {{0.44, 0}, {0.475, 0.05}, {0.44, 0.1}, {0.39, 0.07}}).Fade(kDough.Lighter(0.1));
    m.Disc(kRed.Darker(0.1), 0.4, {0, 0.07, 0}).Disc(kYellow, 0.355, {0, 0.08, 0}, 9);
    for (int i = 0; i < 8; ++i) {
        const float radius = toppings[i % 2] == kRed ? 0.075f : 0.055f;
        // The square root evens out the area per topping: distances run from 0.055 for the first
        // to 0.27 for the last, without crowding the middle.
        m.Disc(toppings[i % 2], radius, {0, 0.092, 0.1f * std::sqrt(i + 0.3f)}, 6).Orbit(kGoldenAngle * i);
    }
    return m;
}

Model Bill() {
    Model m;
    m.Box(kForest, kBillSize).Fade(kGreen);
    m.Quad(kLime, {0.68, 0.27}, {0, kBillSize.y + 0.004, 0});
    // The band lies 0.005 above the lime print, which it crosses, so it stays visible on top.
    m.Quad(kCream, {0.18, kBillSize.z}, {0, kBillSize.y + 0.009, 0});
    m.Panel(kCream, {0.18, kBillSize.y}, {0, kBillSize.y / 2, -kBillSize.z / 2 - 0.005}).MirrorZ();
    return m;
}

Model BuriedBills() {
    // Two bills 0.85 apart and 0.8 wide span 1.65. The footprint is square, so one side panel can
    // be repeated round all four sides; there is no top, which the layer above hides.
    const Vec3 size{1.65f, 0.177f, 1.65f};
    const Color gap = kForest.Darker(0.35f);
    Model m;
    m.Panel(kForest, {size.x, size.y}, {0, size.y / 2, -size.z / 2}).Fade(kGreen).Around(4);
    m.Panel(kCream, {0.18, size.y}, {0.425, size.y / 2, -size.z / 2 - 0.005}).Mirror();
    // Gaps at z = -0.425, 0 and 0.425 divide the west side into four bills.
    m.Panel(gap, {0.04, size.y}, {-size.x / 2 - 0.005, size.y / 2, -0.425}).Turn(0, 90).Repeat(3, {0, 0, 0.425});
    return m;
}

Model BuriedTips() {
    const Vec3 size{1.65f, 0.354f, 0.8f};
    const Color gap = kForest.Darker(0.35f);
    Model m;
    m.Panel(kForest, {size.x, size.y}, {0, size.y / 2, -size.z / 2}).Fade(kGreen).MirrorZ();
    m.Panel(kForest, {size.z, size.y}, {-size.x / 2, size.y / 2, 0}).Fade(kGreen).Turn(0, 90).Mirror();
    m.Panel(kCream, {0.18, size.y}, {0.425, size.y / 2, -size.z / 2 - 0.005}).Mirror();
    // Marks the seam between the two bills at half height. It stands 0.001 further out than the
    // cream bands, so it cuts across them.
    m.Panel(gap, {size.x, 0.03f}, {0, size.y / 2, -size.z / 2 - 0.006});
    m.Panel(gap, {0.04, size.y}, {-size.x / 2 - 0.005, size.y / 2, 0}).Turn(0, 90);
    return m;
}

Model Trash() {
    Model m;
    m.Cone(kSteel, 0.38, 0.48, 0.06, {}, 10).Disc(kChocolate, 0.13, {-0.2, 0.07, -0.2}, 6);
    m.Sphere(kWhite, 0.17, {0.17, 0.17, -0.14}, 5).Turn(30, 20, 50);
    m.Sphere(kCardboard, 0.15, {-0.2, 0.16, 0.12}, 4).Turn(20, 0, 40);
    m.Cone(kRed, 0.09, 0.13, 0.3, {0, 0.17, 0.15}, 7).Turn(80, 65);
    m.Torus(kDough, 0.12, 0.05, {-0.1, 0.1, -0.1}, 4, 170).Turn(0, 200);
    m.Rod(kYellow, 0.02, {0.2, 0.2, 0.25}, {0.45, 0.3, 0.33}, 4);
    return m;
}

Model DonutBox() {
    Model m;
    m.Box(kWhite, {0.95, 0.14, 0.95}).Box(kPink, {1, 0.11, 1}, {0, 0.13, 0});
    // The lid ends at 0.13 + 0.11 = 0.24. Each disc of the printed donut lies 0.004 above the one
    // before, which makes the later one show.
    m.Disc(kWhite, 0.36, {0, 0.244, 0}).Disc(kDough, 0.28, {0, 0.248, 0}, 10);
    m.Disc(kBerry, 0.22, {0, 0.252, 0}, 10).Disc(kWhite, 0.09, {0, 0.256, 0}, 6);
    return m;
}

Model TissueRoll() {
    Model m;
    m.Puck(kSilver, 0.24, kTissueRollHeight, {}, 10).Fade(kWhite);
    m.Disc(kBark, 0.09, {0, kTissueRollHeight + 0.005, 0}, 8);
    m.Box(kWhite, {0.26, 0.32, 0.02}, {0.13, 0.02, -0.235});
    return m;
}

Model Paper() {
    Model m;
    m.Box(kSilver, {0.7, kPaperHeight, 0.9}).Fade(kWhite);
    m.Quad(kBlue, {0.3, 0.09}, {-0.1, kPaperHeight + 0.006, 0.3});
    m.Quad(kSteel, {0.5, 0.04}, {0, kPaperHeight + 0.006, -0.3}).Repeat(4, {0, 0, 0.14});
    return m;
}

Model Tray() {
    Model m;
    m.Lathe(kSteel, {{0.5, 0}, {0.56, 0.08}, {0.45, kTrayHeight}}, {}, 16).Fade(kSilver);
    return m.Disc(kSilver.Lighter(0.4), 0.46, {0, kTrayHeight, 0}, 16);
}

Model GuideArrow() {
    constexpr float kCameraYaw = 35, kLean = 36;
    Model upright, m;
    // The tip is 0.72 from the arrow's middle, or 0.936 after scaling; raising the middle by 0.9
    // therefore brings the downward tip to the origin. Wrapping the result in another model lets
    // the lean and yaw pivot about that tip.
    upright.Add(FloorArrow(), {0, 0.9, 0}).Turn(90, 180).Scale(1.3);
    return m.Add(upright).Turn(kLean, kCameraYaw);
}

Model FloorArrow() {
    const Model::Outline rim{{0, 0.72},     {-0.68, -0.08}, {-0.29, -0.08}, {-0.29, -0.58},
                             {0.29, -0.58}, {0.29, -0.08},  {0.68, -0.08}};
    const Model::Outline face{{0, 0.59}, {-0.5, 0}, {-0.2, 0}, {-0.2, -0.5}, {0.2, -0.5}, {0.2, 0}, {0.5, 0}};
    Model arrow, m;
    arrow.Extrude(kWhite, rim, 0.08).Extrude(kYellow, face, 0.14).Fade(kOrange);
    // Half the face's 0.14 thickness, so that the arrow rests on the floor once it is laid flat.
    return m.Add(arrow, {0, 0.07, 0}).Turn(90);
}

}  // namespace brumvale::models
