/*
 * Builds the outdoor props as values: a call starts an empty model, adds coloured primitives with
 * the ground at y = 0 and hands the result back. Nothing is shared between calls, so the order of
 * calls does not matter. Flowers grow out of a grass tuft, and both shop signs start from the same
 * pylon and put their food on top. Small offsets between layers keep flat faces from flickering
 * through one another.
 */
#include "content/models/Street.h"

#include <array>

#include "content/kit/Palette.h"
#include "content/models/Items.h"
#include "content/models/Trim.h"

namespace brumvale::models {
using namespace palette;
namespace {

Model& AddFoliage(Model& m, Color shade, Color light, float radius, Vec3 at, int sides) {
    return m.Sphere(shade, radius, at, sides).Fade(light);
}

// The centre lies 0.01 above the petals so that it shows. It is yellow, except on yellow petals,
// where it turns orange to stay visible.
Model Blossom(Color color) {
    Model m;
    m.Decal(color, StarOutline(0.19)).Turn(90);
    return m.Disc(color == kYellow ? kOrange : kYellow, 0.06, {0, 0.01, 0}, 4);
}

// The bulbs run just outside the name plate: the plate spans 2.46 to 3.34, and the two rows sit at
// 2.39 and 3.41. The backing board is 3.6 wide and a plate grows with its text, so six letters fit
// (3.19) and seven would overhang (3.66).
Model Pylon(Color color, std::string_view name) {
    Model m;
    m.Puck(kSilver, 0.6, 0.25, {}, 10).Cylinder(kWhite, 0.17, 4, {}, 8);
    m.Rounded(kWhite, {3.6, 1.2, 0.24}, 0.1, {0, 2.3, -0.2}).Add(NamePlate(color, kWhite, name, 0.88), {0, 2.9, -0.32});
    return m.Add(Bulbs(kYellow, 9, 3.2), {0, 2.39, -0.32}).Repeat(2, {0, 1.02, 0});
}

}  // namespace

Model Tree(int kind) {
    // Kind 5 becomes 1. A negative remainder matches none of the cases below and gives the plain
    // round tree.
    kind %= 4;
    Model m;
    m.Lathe(kBark, {{0.34, 0}, {0.2, 0.35}, {0.17, 1.8}}, {}, 6);
    if (kind == 1) {
        for (const float tier : {0.0f, 1.0f, 2.0f}) {
            // The tiers have radii 1.35, 1.03 and 0.71 and start at 0.9, 1.75 and 2.6. Each is 1.7
            // tall, so it reaches into the next and no gap shows.
            const float radius = 1.35f - 0.32f * tier;
            m.Lathe(kForest, {{radius * 0.8, 0}, {radius, 0.18}, {0, 1.7}}, {0, 0.9 + 0.85 * tier, 0}, 10).Fade(kGreen);
        }
        return m;
    }
    const Color shade = kind == 2 ? kPink : kForest, light = kind == 2 ? kBlush.Lighter(0.3) : kLime;
    AddFoliage(m, shade, light, 1.15, {0, 2.8, 0}, 12);
    AddFoliage(m, shade, light, 0.72, {-0.8, 2.15, -0.2}, 8);
    AddFoliage(m, shade, light, 0.78, {0.65, 2.2, -0.5}, 8);
    // The apples sit 1.14 from the centre of the 1.15 crown, so about half of each sticks out.
    if (kind == 3) m.Sphere(kRed, 0.15, {0, 3.3, -1.02}, 5).Around(5);
    return m;
}

Model Bush(int kind) {
    Model m;
    m.Dome(kForest, 0.62, {}, 10).Scale({1, 1.45, 1}).Fade(kLime);
    m.Dome(kForest, 0.45, {0.5, 0, -0.12}, 8).Scale({1, 1.3, 1}).Fade(kGreen.Lighter(0.15)).Mirror();
    if (kind % 2) m.Add(Blossom(kPink), {0, 0.74, 0.38}).Turn(42).Around(4);
    return m;
}

Model Flowers(int kind) {
    constexpr std::array kPetals{kPink, kWhite, kYellow, kLilac};
    Model m = GrassTuft();
    // The unsigned size makes the remainder unsigned too, so even kind -1 lands on a colour, the
    // last one.
    return m.Add(Blossom(kPetals.at(kind % kPetals.size())), {0, 0.3, 0.27}).Turn(14).Around(3);
}

Model GrassTuft() {
    Model m;
    return m.Lathe(kForest, {{0.09, 0}, {0, 0.4}}, {0, 0, 0.07}, 3).Turn(25).Fade(kLime).Around(4);
}

Model StreetLamp() {
    Model m;
    m.Lathe(kNavy, {{0.28, 0}, {0.24, 0.35}, {0.09, 0.55}, {0.07, 3.1}, {0.22, 3.25}}, {}, 8);
    m.Sphere(kYellow, 0.34, {0, 3.5, 0}, 8).Fade(kWhite);
    return m.Cone(kNavy, 0.27, 0.02, 0.24, {0, 3.74, 0}, 8);
}

Model Bench() {
    Model m;
    m.Box(kWood, {2.2, 0.08, 0.2}, {0, 0.47, -0.26}).Repeat(3, {0, 0, 0.24});
    m.Box(kWood, {2.2, 0.2, 0.08}, {0, 0.68, 0.36}).Repeat(2, {0, 0.26, 0.03});
    return m.Box(kNavy, {0.1, 0.47, 0.66}, {0.85, 0, 0})
        .Mirror()
        .Box(kNavy, {0.1, 1.15, 0.08}, {0.85, 0, 0.45})
        .Mirror();
}

Model Hydrant() {
    Model m;
    m.Lathe(kRed, {{0.3, 0}, {0.3, 0.1}, {0.21, 0.12}, {0.21, 0.68}, {0.29, 0.7}, {0.29, 0.78}, {0, 0.8}}, {}, 8);
    m.Dome(kRed, 0.22, {0, 0.78, 0}, 8).Box(kYellow, {0.1, 0.1, 0.1}, {0, 0.97, 0});
    return m.Rod(kYellow, 0.1, {-0.34, 0.48, 0}, {0.34, 0.48, 0}).Rod(kYellow, 0.11, {0, 0.42, 0}, {0, 0.42, -0.32});
}

Model Fence() {
    Model m;
    // Pickets stand at -0.75, -0.25, 0.25 and 0.75, so pieces placed 2 apart keep the 0.5 spacing
    // across the joint.
    m.Extrude(kWhite, {{-0.13, 0}, {0.13, 0}, {0.13, 0.85}, {0, 1.05}, {-0.13, 0.85}}, 0.07, {-0.75, 0, 0});
    return m.Repeat(4, {0.5, 0, 0}).Box(kSilver, {2, 0.14, 0.06}, {0, 0.5, 0.06});
}

Model Barrier() {
    Model m;
    m.Box(kSlate, {0.12, 1.05, 0.1}, {0.8, 0, 0}).Mirror().Box(kSlate, {0.2, 0.1, 0.6}, {0.8, 0, 0}).Mirror();
    m.Box(kWhite, {2, 0.36, 0.14}, {0, 0.6, 0});
    m.Decal(kOrange, {{0, 0}, {0.24, 0}, {0.42, 0.36}, {0.18, 0.36}}, {-0.95, 0.6, -0.076});
    return m.Repeat(4, {0.49, 0, 0}).MirrorZ();
}

Model TrafficCone() {
    Model m;
    m.Box(kOrange.Darker(0.15), {0.6, 0.07, 0.6}).Cone(kOrange, 0.24, 0.05, 0.75, {0, 0.05, 0}, 8);
    // The band is a separate shell about 0.011 wider than the cone: at height 0.35 the cone's
    // radius is 0.164 and the band's 0.175.
    return m.Lathe(kWhite, {{0.175, 0.35}, {0.13, 0.53}}, {}, 8);
}

Model SignBoard() {
    // The board is put together on its own so that the tilt at the end moves both plates with it
    // and leaves the posts upright.
    Model m, board;
    m.Box(kBark, {0.14, 1.6, 0.14}, {0.9, 0, 0.1}).Mirror();
    board.Rounded(kWood, {2.4, 1.35, 0.12}, 0.05).Add(NamePlate(kCream, kRed, "FOR", 0.56), {0, 0.98, -0.04});
    board.Add(NamePlate(kRed, kWhite, "SALE", 0.62), {0, 0.38, -0.04});
    return m.Add(board, {0, 0.95, -0.12}).Turn(14);
}

Model DonutSign() {
    return Pylon(kBerry, "DONUTS").Add(FineDonut(0), {0, 5.2, 0.75}).Turn(-70).Scale(4);
}

Model PizzaSign() {
    Model m = Pylon(kForest, "PIZZA"), slice;
    slice.Extrude(kYellow, {{-1.25, 2.5}, {0, 0}, {1.25, 2.5}}, 0.3);
    slice.Capsule(kDough, 0.32, {-1.15, 2.55, 0}, {1.15, 2.55, 0}, 8);
    for (const Vec2& at : {Vec2(-0.45, 1.85), Vec2(0.42, 1.7), Vec2(-0.03, 0.95)}) {
        // Toppings start at the slice's front face, half its 0.3 thickness. The green dot is 0.45
        // from the centre of a 0.28 round, so it lands beside it.
        slice.Puck(kRed, 0.28, 0.07, {at, -0.15}, 10).Turn(-90).Dot(kForest, 0.09, {at + Vec2(0.25, 0.38), -0.16}, 5);
    }
    return m.Add(slice, {0, 3.5, -0.1}).Turn(16, 0, -8);
}

}  // namespace brumvale::models
