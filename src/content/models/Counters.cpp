/*
 * Models the shop's counters and the till that stands on them. Each counter starts as a Trimmed
 * cabinet, whose decoration follows the upgrade level, and then gets pans, signs and goods at the
 * anchors from the header. Helpers return the model they were given, so calls can be nested or
 * chained. A modifier such as Turn, Repeat or Mirror works on what was added just before it, so
 * the order within a chain matters.
 */
#include "content/models/Counters.h"

#include "content/kit/Palette.h"
#include "content/models/Decor.h"
#include "content/models/Items.h"
#include "content/models/Trim.h"

namespace brumvale::models {
using namespace palette;
namespace {

// Four rows for the four values of `model`, -1 to 2.
constexpr Finishes kCounterFinishes{
    {{{kPink, kBerry, kWhite}, {kTeal, kPink, kWhite}, {kPurple, kYellow, kWhite}, {kRed, kGold, kCream}}}};
constexpr Finishes kPackingFinishes{
    {{{kWood, kBark, kPeach}, {kTeal, kMint, kWhite}, {kPurple, kYellow, kWhite}, {kRed, kGold, kCream}}}};

// Has to equal the height in all the counter sizes of the header: what stands on a worktop is
// placed by this value, the cabinet is built by those.
constexpr float kTop = 1.15f;

/// Striped at first, then chequered, then lit.
Model Trimmed(const Finish& finish, Vec3 size, int model) {
    Model m = Cabinet(finish, size);
    const float width = size.x - 0.16f, depth = size.z - 0.16f;
    if (model <= 0) m.Add(CandyStripes(finish.top, {width, 0.84, depth}), {0, 0.12, 0});
    if (model >= 1) m.Add(Checks(model == 1 ? kWhite : kGold, {width, 0.36, depth}), {0, 0.14, 0});
    // The count follows the length: 4.6 gives 9 bulbs spread over 4.1, and the window's 3 gives 6
    // over 2.5.
    if (model >= 2) m.Add(Bulbs(kWhite, static_cast<int>(size.x * 2), size.x - 0.5f), {0, kTop - 0.1, -size.z / 2});
    return m;
}

Model& AddPan(Model& m, Vec3 anchor) {
    // The anchor is where the stack begins, so the tray goes in lower by its own height.
    return m.Add(Tray(), anchor - kUp * kTrayHeight);
}

Model& AddName(Model& m, const Finish& finish, Vec3 size, std::string_view name) {
    return m.Add(NamePlate(kWhite, finish.body.Darker(0.15), name, 0.55), {0, 0.52, -size.z / 2}).Turn(10);
}

Model CakeStand(Color foot, int glaze) {
    Model m;
    m.Lathe(foot, {{0.22, 0}, {0.06, 0.08}, {0.06, 0.22}, {0.38, 0.27}, {0.38, 0.3}, {0, 0.3}}, {}, 8);
    return m.Add(Donut(glaze), {0, 0.3, 0}).Scale(0.7);
}

Model Bell() {
    Model m;
    return m.Dome(kGold, 0.14, {}, 7).Box(kInk, {0.05, 0.07, 0.05}, {0, 0.13, 0});
}

}  // namespace

Model Till(Color color) {
    Model m, keys;
    m.Rounded(color, {0.85, 0.24, 0.7}, 0.06).Box(color.Darker(0.15), {0.7, 0.24, 0.2}, {0, 0.22, -0.2});
    // The front of the box lies at -0.2 - 0.1 = -0.3. The panel sits 0.006 before it, since two
    // faces in one plane would flicker.
    m.Panel(kLime, {0.54, 0.15}, {0, 0.35, -0.306}).Box(kWhite, {0.16, 0.2, 0.02}, {0.18, 0.45, -0.18}).Turn(20);
    keys.Quad(kWhite, {0.11, 0.09}, {-0.24, 0, 0}).Repeat(3, {0.16, 0, 0}).Quad(kRed, {0.11, 0.09}, {0.25, 0, 0});
    // One row holds three white keys and a red one; the repeat makes it two rows, just above the
    // body's top at 0.24.
    return m.Add(keys, {0, 0.246, 0.04}).Repeat(2, {0, 0, 0.15});
}

Model DonutCounter(int model) {
    const Finish& finish = kCounterFinishes[model];
    Model m = Trimmed(finish, kCounterSize, model);
    AddPan(m, kCounterPan).Add(Till(model == 2 ? kGold : kSlate), kCounterTill).Add(Bell(), {0.72, kTop, -0.35});
    if (model == -1) m.Add(Cup(kTeal), {-1.9, kTop, 0.2}).Repeat(2, {0.32, 0, 0.1});
    // From the first upgrade on, a cake stand takes the end of the worktop where the default
    // counter has its cups.
    if (model >= 0) AddName(m, finish, kCounterSize, "DONUTS").Add(CakeStand(finish.trim, 2), {-1.75, kTop, 0});
    if (model >= 1) m.Add(CakeStand(finish.trim, 0), {-0.95, kTop, -0.1});
    if (model >= 2) m.Extrude(kGold, StarOutline(0.27), 0.08, {1.55, 0.62, -0.62}).Mirror();
    return m;
}

Model PizzaCounter() {
    const Finish finish{kRed, kForest, kCream};
    // A fixed level of 1 gives white checks without stripes or bulbs.
    Model m = Trimmed(finish, kCounterSize, 1);
    AddName(AddPan(m, kCounterPan), finish, kCounterSize, "PIZZA").Add(Till(kSlate), kCounterTill);
    m.Add(PizzaBadge(0.26), {1.5, 0.72, -0.59}).Mirror().Add(Bell(), {0.72, kTop, -0.35});
    m.Puck(kWood, 0.5, 0.05, {-1.6, kTop, 0}, 10).Add(Pizza(1), {-1.6, kTop + 0.05, 0}).Scale(0.85);
    return m.Cone(kRed, 0.1, 0.04, 0.36, {-0.8, kTop, -0.2}, 6).Cone(kYellow, 0.1, 0.04, 0.36, {-0.8, kTop, 0.1}, 6);
}

Model TakeAwayCounter() {
    const Finish finish{kGreen, kForest, kWhite};
    Model m = Trimmed(finish, kCounterSize, 0);
    // The inner call adds the donut pan first. The mat between the pans marks where the parcel
    // goes, raised by 0.005 to keep it out of the worktop's plane.
    AddPan(AddPan(m, kTakeAwayDonutPan), kTakeAwayPizzaPan).Quad(kMint, {1.7, 0.95}, {0, kTop + 0.005, 0});
    return AddName(m, finish, kCounterSize, "TAKE AWAY");
}

Model PackingTable(int model) {
    const Finish& finish = kPackingFinishes[model];
    Model m = Trimmed(finish, kPackingTableSize, model);
    // The repeat lays one mat at x 0 and one at 1.45, under the box and the stack. They are 0.02
    // thick, so their tops are at 1.17, the height of kPackingBox and kPackingStack; change these
    // together.
    AddPan(m, kPackingPan)
        .Box(finish.body.Lighter(0.5), {1.2, 0.02, 1.2}, {0, kTop, 0})
        .Repeat(2, {kPackingStack.x, 0, 0});
    m.Torus(kPink, 0.1, 0.05, {-0.8, kTop + 0.05, -0.48}, 7);
    if (model >= 0) AddName(m, finish, kPackingTableSize, "PACK");
    if (model <= 0) return m;
    // The ribbons hang behind the pan, clear of the box's open lid.
    Model rack;
    rack.Box(kSteel, {0.07, 0.85, 0.07}, {0.55, 0, 0}).Mirror().Rod(kSteel, 0.04, {-0.55, 0.8, 0}, {0.55, 0.8, 0}, 4);
    rack.Rod(kPink, 0.17, {0.2, 0.8, 0}, {0.44, 0.8, 0}, 8).Mirror();
    rack.Rod(kYellow, 0.17, {-0.12, 0.8, 0}, {0.12, 0.8, 0}, 8);
    if (model >= 2) rack.Extrude(kYellow, StarOutline(0.28), 0.1, {0.55, 1.08, 0}).Turn(30).Mirror();
    // The rack is modelled about its own origin, which lets Mirror pair its posts and rolls, and
    // is moved behind the pan as a whole.
    return m.Add(rack, {kPackingPan.x, kTop, 0.66});
}

Model WindowCounter(int model) {
    const Finish& finish = kCounterFinishes[model];
    const Color frame = model == 2 ? kGold : kWhite;
    Model m = Trimmed(finish, kWindowSize, model);
    // The mat's top is at 1.15 + 0.03 = 1.18, the height of kWindowTray.
    m.Box(finish.trim.Lighter(0.5), {1.12, 0.03, 1}, {kWindowTray.x, kTop, 0})
        .Add(Till(kSlate), {-0.7, kTop, 0})
        .Scale(0.85);
    if (model == -1) return m.Add(Bell(), {-0.05, kTop, -0.3});
    // The awning hangs over the lane, so that it hides neither the seller nor the boxes.
    m.Box(frame, {0.12, 1.78, 0.12}, {1.42, kTop, -0.55}).Mirror().Add(Awning(finish.body, 3.1, 0.7), {0, 3, -0.5});
    const Model name = NamePlate(kWhite, finish.body, "DRIVE", 0.55);
    // Two plates 0.02 apart, the second turned round, so that the name can be read from both
    // sides.
    if (model >= 1) m.Add(name, {0, 3.25, -0.5}).Add(name, {0, 3.25, -0.48}, 180);
    if (model >= 2) m.Extrude(kYellow, StarOutline(0.33), 0.12, {1.3, 3.3, -0.5}).Mirror();
    return m;
}

}  // namespace brumvale::models
