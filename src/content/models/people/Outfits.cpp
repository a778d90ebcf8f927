/*
 * Builds clothes as shells round the body, in heights from the floor. `Wrap` turns an outline of
 * radius and height into an oval ring, and the other garments add flat or solid pieces at fixed
 * places. The radii are chosen against `Torso`, so widening the shirt means checking whatever lies
 * over it.
 */
#include "content/models/people/Outfits.h"

#include "content/kit/Palette.h"

namespace brumvale::models::outfits {
using namespace palette;
namespace {

constexpr int kSides = 10;
const Vec3 kOval{1, 1, 0.82};
/// Just in front of the chest.
constexpr float kChest = 0.315f;

Model Wrap(Color color, const Model::Outline& profile, int sides = kSides, float degrees = 360) {
    Model m;
    m.Lathe(color, profile, {}, sides, degrees).Scale(kOval);
    return m;
}

}  // namespace

Model Torso(Color color) {
    return Wrap(color, {{0, 0.58}, {0.37, 0.62}, {0.38, 0.85}, {0.33, 1.2}, {0.14, 1.36}});
}

Model Stripes(Color color) {
    return Wrap(color, {{0.39, 0.72}, {0.392, 0.82}}).Add(Wrap(color, {{0.38, 0.94}, {0.366, 1.04}}));
}

Model Skirt(Color color) {
    return Wrap(color, {{0.52, 0.42}, {0.385, 0.84}}).Add(Wrap(kWhite, {{0.395, 0.81}, {0.388, 0.89}}));
}

Model Apron(Color color) {
    // Four sides over 144 degrees, and two over 72 for the bib, make facets of 36 degrees, the
    // same as the ten sides of a full ring, so the cloth follows the shirt's facets.
    Model m = Wrap(color, {{0.43, 0.46}, {0.395, 0.86}}, 4, 144);
    m.Add(Wrap(color, {{0.395, 0.86}, {0.345, 1.2}}, 2, 72)).Add(Wrap(color, {{0.4, 0.8}, {0.393, 0.88}}));
    m.Cone(color, 0.02, 0.09, 0.17, {0, 0.84, -0.35}, 4).Turn(0, 0, 100).Mirror();
    return m;
}

Model Buttons(Color color) {
    Model m;
    // Each button up is also 0.012 further back, following the chest as it narrows towards the
    // neck.
    m.Dot(color, 0.04, {0.11, 0.8, kChest}, 4).Turn(0, 190).Repeat(3, {0, 0.14, -0.012}).Mirror();
    return m;
}

Model Scarf(Color color) {
    Model m = Wrap(color, {{0.35, 1.19}, {0.33, 1.29}, {0.2, 1.38}});
    m.Decal(color, {{-0.15, 0}, {0.15, 0}, {0, -0.22}}, {0, 1.23, 0.3}).Turn(8, 180);
    return m;
}

Model Tie(Color color) {
    Model m;
    m.Decal(kWhite, {{-0.18, 0}, {0.18, 0}, {0, -0.45}}, {0, 1.24, 0.28}).Turn(7, 180);
    m.Decal(color, {{0, 0}, {0.07, -0.32}, {0, -0.42}, {-0.07, -0.32}}, {0, 1.24, 0.295}).Turn(7, 180);
    return m;
}

Model BowTie(Color color) {
    Model m;
    m.Cone(color, 0.02, 0.1, 0.18, {0, 1.17, kChest}, 4).Turn(0, 0, 90).Mirror();
    return m;
}

Model Star(Color color) {
    Model m;
    m.Decal(color, StarOutline(0.18), {0, 0.97, kChest}).Turn(6, 180).MirrorZ();
    return m;
}

Model Hood(Color color) {
    Model m;
    m.Sphere(color, 0.3, {0, 1.2, -0.26}, 7).Scale({1.1, 0.6, 0.8});
    return m;
}

Model Cape(Color color) {
    Model m = Wrap(kWhite, {{0.42, 1.15}, {0.44, 1.27}, {0.25, 1.38}});
    m.Lathe(color, {{0.38, 1.2}, {0.6, 0.3}, {0.52, 0.8}, {0.4, 1.22}}, {}, 5, 160).Turn(0, 180);
    return m;
}

Model Backpack(Color color) {
    Model m;
    m.Rounded(color, {0.52, 0.52, 0.3}, 0.1, {0, 0.68, -0.38}).Panel(kWhite, {0.26, 0.07}, {0, 0.95, -0.535});
    return m;
}

Model DeliveryBox(Color color) {
    Model m;
    m.Rounded(color, {0.85, 0.8, 0.6}, 0.06, {0, 0.6, -0.6}).Box(kWhite, {0.87, 0.08, 0.62}, {0, 1.2, -0.6});
    // The box ends at z = -0.9, so each dot sits slightly proud of what is behind it and the two
    // do not share a plane.
    m.Dot(kWhite, 0.21, {0, 0.92, -0.905}).Dot(color, 0.08, {0, 0.92, -0.915}, 6);
    return m;
}

}  // namespace brumvale::models::outfits
