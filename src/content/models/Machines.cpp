/*
 * Builds the donut machines and the pizza oven on a common bench, then adds more trim the higher
 * the model number. The fixed bodies are shaped around the pivots, spout and output in the header,
 * where the separately built moving parts and the produce go. The picture functions put those
 * parts back at the same pivots to get a complete still model. Moving a pivot therefore affects
 * the bodies, the pictures and whoever places the parts.
 */
#include "content/models/Machines.h"

#include "content/kit/Palette.h"
#include "content/models/Items.h"
#include "content/models/Trim.h"

namespace brumvale::models {
using namespace palette;
namespace {

// One row for each model from -1 to 2, so a model outside that range has no finish.
constexpr Finishes kDonutFinishes{
    {{{kTeal, kMint, kWhite}, {kPink, kBlush, kWhite}, {kPurple, kYellow, kWhite}, {kGold, kRed, kCream}}}};
constexpr Finishes kGrandFinishes{
    {{{kBlue, kSky, kWhite}, {kRed, kSilver, kWhite}, {kNavy, kTeal, kSilver}, {kInk, kGold, kCream}}}};
constexpr Finishes kOvenFinishes{
    {{{kTerracotta, kBark, kCream}, {kRed, kForest, kWhite}, {kNavy, kSky, kWhite}, {kGold, kRed, kCream}}}};

// The worktop, equal to `kMachineSize.y`; the two must change together or the fittings float or
// sink.
constexpr float kTop = 1.05f;
/// The front of the cabinet.
constexpr float kFront = -0.78f;
// Half the depth is 0.77, so `kFront` at -0.78 keeps the front trim 0.01 clear of these sides.
const Vec3 kSides{3.24, 0.72, 1.54};

/// The cabinet with its belt and output plate, better trimmed with each model.
Model Bench(const Finish& finish, int model) {
    Model m = Cabinet(finish, kMachineSize);
    m.Box(kSlate, {0.85, 0.05, 0.7}, {0.15, kTop, -0.1});
    m.Quad(kSteel, {0.04, 0.62}, {-0.1, kTop + 0.056, -0.1}).Repeat(4, {0.19, 0, 0});
    // Lowered by its own height, the tray stands on the worktop at 1.05 and its top meets the
    // bottom of the stack at 1.1.
    m.Add(Tray(), kMachineOutput - Vec3(0, kTrayHeight, 0));
    // The trim replaces itself rather than piling up: vents for the default, stripes for 0, checks
    // and bulbs for 1 and 2.
    if (model == -1) m.Panel(finish.body.Darker(0.25), {1, 0.06}, {0.85, 0.35, kFront}).Repeat(3, {0, 0.15, 0});
    if (model == 0) m.Add(CandyStripes(kWhite, kSides), {0, 0.12, 0});
    if (model >= 1) m.Add(Checks(model == 1 ? kWhite : finish.trim, {kSides.x, 0.32, kSides.z}), {0, 0.16, 0});
    if (model >= 1) m.Add(Bulbs(kCream, 7, 2.7), {0, 0.66, kFront});
    return m;
}

Model GlazeTank(Color glaze, Color lid, float height) {
    Model m;
    // Glaze fills the lower 70 percent and glass the rest: a tank 0.75 high changes over at 0.525.
    m.Lathe(glaze, {{0.22, 0}, {0.22, height * 0.7}}, {}, 8)
        .Lathe(kGlass, {{0.22, height * 0.7}, {0.22, height}}, {}, 8);
    return m.Dome(lid, 0.25, {0, height, 0}, 8).Scale({1, 0.7, 1});
}

Model Fryer(const Finish& finish, int model) {
    // The body's front is at 0.12 - 1.25 / 2 = -0.505. The window's parts are set from `kFace` in
    // steps towards -z: frame, pane, then donuts.
    constexpr float kX = -0.9f, kFace = -0.51f;
    Model m = Bench(finish, model);
    m.Rounded(finish.body, {1.45, 1.1, 1.25}, 0.2, {kX, kTop - 0.12, 0.12}).Fade(finish.body.Lighter(0.25));
    m.Rounded(kWhite, {1, 0.58, 0.12}, 0.05, {kX, 1.22, kFace}).Panel(kOrange, {0.84, 0.42}, {kX, 1.51, kFace - 0.065});
    m.Fade(kChocolate).Add(DonutBadge(kPink, 0.16), {kX - 0.2, 1.5, kFace - 0.075}).Repeat(2, {0.4, 0, 0});
    m.Dot(kWhite, 0.24, {-1.63, 1.5, 0.12}, 10)
        .Turn(0, 90)
        .Panel(kRed, {0.05, 0.24}, {-1.64, 1.54, 0.08})
        .Turn(0, 90, -40);
    m.Dome(kRed, 0.09, {-1.3, kTop, -0.67}, 6).Dome(kYellow, 0.09, {-1.05, kTop, -0.67}, 6);
    m.Dome(kGreen, 0.09, {-0.8, kTop, -0.67}, 6);

    // The pivot is at the batter's surface, so the bowl hangs 0.3 below it. Its foot comes to 2.0,
    // sunk 0.03 into the body's top at 2.03, which leaves no gap.
    const Vec3 bowl = kWhiskPivot - Vec3(0, 0.3, 0);
    m.Lathe(model == 2 ? kYellow : kSilver, {{0.3, 0}, {0.52, 0.15}, {0.58, 0.42}, {0.5, 0.42}, {0.48, 0.28}}, bowl);
    m.Disc(kDough.Lighter(0.35), 0.5, kWhiskPivot);
    // The arm takes its z from the press and spans x = -0.395 to 0.455, so the rod at x = 0.2
    // passes through it.
    m.Rounded(finish.trim, {0.85, 0.24, 0.46}, 0.08, {0.03, 1.8, kPressPivot.z});

    // Tanks accumulate, unlike the bench's trim: one for model 0, two for 1 and three for 2, each
    // 0.25 taller than the last.
    if (model >= 0) m.Add(GlazeTank(kPink, kWhite, 0.75), {0.2, kTop, 0.55});
    if (model >= 1) m.Add(GlazeTank(kChocolate, finish.trim, 1), {0.72, kTop, 0.58});
    if (model >= 2) {
        m.Add(GlazeTank(kSky, finish.trim, 1.25), {1.24, kTop, 0.58});
        m.Rod(kGold, 0.04, {-1.45, 2, 0.6}, {-1.45, 2.8, 0.6}, 4)
            .Extrude(kYellow, StarOutline(0.42), 0.14, {-1.45, 3, 0.6})
            .Turn(30, 20);
    }
    return m;
}

Model::Outline Arch(float half, float height) {
    // Runs round the edge from the left foot. The sides are straight to half the height, then
    // close in to a flat crown 0.35 as wide as the foot.
    return {{-half, 0},
            {half, 0},
            {half, height * 0.5},
            {half * 0.8, height * 0.8},
            {half * 0.35, height},
            {-half * 0.35, height},
            {-half * 0.8, height * 0.8},
            {-half, height * 0.5}};
}

Model WithDonutWorks(Model m) {
    m.Add(Press(), kPressPivot).Add(Whisk(), kWhiskPivot);
    // The second donut goes one `kDonutHeight` up, at 1.37, as in a real stack.
    return m.Add(Donut(1), kMachineOutput).Add(Donut(0), kMachineOutput + kUp * kDonutHeight);
}

}  // namespace

Model DonutMachine(int model) {
    return Fryer(kDonutFinishes[model], model);
}

Model GrandDonutMachine(int model) {
    Model m = Fryer(kGrandFinishes[model], model);
    m.Box(kGrandFinishes[model].trim, {0.16, 0.7, 0.12}, {-0.35, 1.9, 0.62});
    // Adding 1 maps models -1 to 2 onto glazes 0 to 3, since `Donut` can't take a negative number.
    return m.Add(Donut(model + 1), {-0.35, 2.95, 0.78}).Turn(-70).Scale(1.35);
}

Model MachinePlinth() {
    Model m;
    m.Slab(kSlate, {3.6, 0.1, 1.9}, 0.2).Quad(kSteel, {3.1, 1.4}, {0, 0.106, 0});
    return m.Quad(kYellow, {0.2, 0.14}, {-1.4, 0.106, -0.8}).Repeat(8, {0.4, 0, 0}).MirrorZ();
}

Model PizzaOven(int model) {
    const Finish& finish = kOvenFinishes[model];
    const Vec3 hearth{kOvenMouth.x, kTop, 0.08};
    Model m = Bench(finish, model), bricks;
    m.Dome(finish.body, 0.77, hearth, 14).Scale({1, 1.45, 1}).Fade(finish.body.Lighter(0.25));
    // The dome narrows with height, so each row has its own radius, tilt and count. At y = 0.52
    // the dome is about 0.681 wide from its axis and the bricks stand at 0.685; resizing the dome
    // would bury them or leave them floating.
    bricks.Panel(finish.top, {0.2, 0.1}, {0, 0.2, -0.765}).Turn(7).Around(11);
    bricks.Panel(finish.top, {0.18, 0.1}, {0, 0.52, -0.685}).Turn(20).Orbit(15).Around(9);
    bricks.Panel(finish.top, {0.16, 0.1}, {0, 0.82, -0.53}).Turn(37).Around(7);
    m.Add(bricks, hearth);
    m.Extrude(finish.trim, Arch(0.54, 0.74), 0.5, {hearth.x, kTop, -0.47});
    // The surround is 0.5 deep about z = -0.47, so its face is at -0.72; the dark opening lies
    // 0.006 in front of it.
    m.Decal(kOrange.Darker(0.3), Arch(0.41, 0.6), {hearth.x, kTop, -0.726}).Fade(kInk.Darker(0.4));
    m.Extrude(finish.trim, Arch(0.45, 0.45), 0.4, {-0.25, kTop, -0.1}).Turn(0, 90);
    m.Lathe(model == 2 ? kYellow : kSteel, {{0.17, 0}, {0.17, 0.55}, {0.25, 0.58}, {0.25, 0.72}, {0.16, 0.72}},
            {kMachineSteam.x, 2.05, kMachineSteam.z}, 8);
    // Caps the flue just below its rim at 2.05 + 0.72 = 2.77, so that it looks hollow; the steam
    // starts above, at 2.9.
    m.Disc(kInk, 0.17, {kMachineSteam.x, 2.76, kMachineSteam.z}, 8);

    m.Rod(kBark, 0.1, {0.1, kTop + 0.1, 0.42}, {0.1, kTop + 0.1, 0.78}, 5).Repeat(2, {0.21, 0, 0});
    if (model >= 0) m.Puck(kRed, 0.17, 0.36, {0.7, kTop, 0.6}, 8).Puck(kForest, 0.17, 0.36, {1.1, kTop, 0.62}, 8);
    if (model >= 1) {
        m.Box(kSteel, {0.07, 0.9, 0.07}, {0.35, kTop, 0.76}).Repeat(2, {1.05, 0, 0});
        m.Add(NamePlate(finish.trim, kWhite, "PIZZA", 0.48), {0.87, 2.1, 0.72}).Turn(15);
    }
    if (model >= 2) m.Extrude(kYellow, StarOutline(0.3), 0.1, {0.3, 2.58, 0.85}).Turn(30).Repeat(3, {0.57, 0, 0});
    return m;
}

Model DonutMachinePicture(int model) {
    return WithDonutWorks(DonutMachine(model));
}

Model GrandDonutMachinePicture(int model) {
    return WithDonutWorks(GrandDonutMachine(model));
}

Model PizzaOvenPicture(int model) {
    return PizzaOven(model).Add(Flames(), kOvenMouth).Add(Pizza(0), kMachineOutput);
}

Model Press() {
    Model m;
    // The plunger's head straddles the origin, so the pivot is where it works and the rod rises
    // from there.
    m.Lathe(kSilver, {{0.27, -0.08}, {0.27, 0.05}, {0.09, 0.14}, {0.09, 0.85}}, {}, 8);
    return m.Sphere(kRed, 0.16, {0, 0.92, 0}, 6);
}

Model Whisk() {
    Model m;
    m.Sphere(kCream, 0.2, {0.18, 0, 0.1}, 6).Rod(kWood, 0.045, {-0.14, -0.05, 0}, {-0.36, 0.55, 0}, 5);
    return m.Sphere(kPink, 0.09, {-0.36, 0.56, 0}, 5);
}

Model DoughRing() {
    Model m;
    return m.Torus(kDough.Lighter(0.3), 0.2, 0.1, {0, 0.09, 0}, 8);
}

Model Flames() {
    const Model::Outline tongue{{-0.1, 0}, {0.1, 0}, {0.15, 0.15}, {0.01, 0.46}, {-0.14, 0.17}};
    Model m;
    // The red, orange and yellow tongues sit at z = 0.01, 0 and -0.01: the smallest and brightest
    // is nearest the front.
    m.Decal(kRed, tongue, {0.19, 0, 0.01}).Scale(0.75).Fade(kOrange).Mirror().Decal(kOrange, tongue).Fade(kYellow);
    return m.Decal(kYellow, tongue, {0, 0, -0.01}).Scale(0.55);
}

}  // namespace brumvale::models
