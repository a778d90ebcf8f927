/*
 * Builds hair, hats and face pieces as models about the centre of the head, each from a single
 * colour. The fuller hair styles start from `Cropped` and add to it, so a change there reaches
 * them too. Hats are modelled upright and pass through `PushedBack` last, so their heights and
 * offsets are those before the tilt. Pieces that lie on the head's surface are drawn about the
 * origin and placed by `Stick`. Nothing is kept between calls.
 */
#include "content/models/people/Headwear.h"

#include "content/kit/Palette.h"

namespace brumvale::models::headwear {
using namespace palette;
namespace {

// The finished hat goes into a fresh model as one part, so a single turn tilts all its pieces
// together about the head's centre.
Model PushedBack(const Model& hat, float degrees) {
    Model m;
    m.Add(hat).Turn(-degrees);
    return m;
}

Model Lock(Color color, Vec3 radii, float roll) {
    Model m;
    m.Sphere(color, 1, {}, 6).Scale(radii).Turn(0, 0, roll);
    return m;
}

// The outline is drawn for a radius of 1, as pairs of radius and height, and scaled at the end:
// 0.585 gives a shell about 0.585 high. Its first point turns in under the rim, from 1 to 0.86.
Model Shell(Color color, float radius) {
    Model m;
    m.Lathe(color, {{0.86, -0.02}, {1, 0}, {0.93, 0.4}, {0.7, 0.73}, {0.37, 0.94}, {0, 1}}, {}, kSides).Scale(radius);
    return m;
}

}  // namespace

// The point is found by swinging +z up and round, then going out to the radius plus `lift`; a
// negative `lift` sinks the feature into the head. The extra half turn makes its -z side look
// outwards, which also reverses the pitch, hence the opposite signs of `elevation`. With every
// angle and the lift at 0 it lands at {0, 0, 0.52}. The result is the model after the addition, so
// a caller can chain `Mirror` for the other side.
Model& Stick(Model& head, const Model& feature, float yaw, float elevation, float lift) {
    const Vec3 at = Euler(-elevation, yaw, 0) * kForward * (kHeadRadius + lift);
    return head.Add(feature, at).Turn(elevation, 180 + yaw);
}

// The shell stands 0.065 outside the head's radius of 0.52. Turning it by 42 degrees lifts its
// front edge off the face and brings the back down.
Model Cropped(Color color) {
    Model m;
    m.Add(Shell(color, 0.585), {0, 0, -0.01}).Turn(-42).Fade(color.Lighter(0.14));
    return m;
}

Model Fringe(Color color) {
    Model m = Cropped(color);
    // Elevations of 46 and 37 lie either side of the 42 degrees to which `Cropped` raises its
    // front edge, so the locks cover the hairline.
    Stick(m, Lock(color.Lighter(0.12), {0.33, 0.15, 0.12}, -14), -16, 46, 0.01);
    Stick(m, Lock(color.Lighter(0.12), {0.22, 0.13, 0.11}, 42), 46, 37, 0.01);
    return m;
}

Model Quiff(Color color) {
    Model m = Cropped(color);
    m.Cone(color.Lighter(0.14), 0.2, 0.03, 0.32, {0, 0.43, 0.24}, 6).Turn(25);
    m.Cone(color.Lighter(0.14), 0.17, 0.03, 0.26, {0.2, 0.42, 0.15}, 6).Turn(15, 0, -25).Mirror();
    return m;
}

Model Bob(Color color) {
    Model m = Cropped(color);
    Stick(m, Lock(color.Lighter(0.12), {0.38, 0.15, 0.12}, -8), -6, 45, 0.01);
    return m.Sphere(color, 0.3, {0.38, -0.16, -0.17}, 7).Scale({0.9, 1.25, 1.25}).Mirror();
}

Model Bun(Color color) {
    Model m = Cropped(color);
    m.Sphere(color.Lighter(0.14), 0.25, {0, 0.6, -0.27}, 8);
    m.Cylinder(kPink, 0.22, 0.1, {0, 0.47, -0.2}, 8).Turn(-25);
    return m;
}

Model Pigtails(Color color) {
    Model m = Cropped(color);
    m.Sphere(color, 0.2, {0.66, 0.02, -0.17}, 7).Scale({1, 1.5, 1}).Turn(0, 0, 22).Mirror();
    m.Sphere(kYellow, 0.11, {0.54, 0.27, -0.15}, 4).Mirror();
    return m;
}

Model Ponytail(Color color) {
    Model m = Fringe(color);
    m.Sphere(color, 0.19, {0, 0, -0.68}, 7).Scale({1, 2, 1}).Turn(15);
    m.Sphere(kRed, 0.12, {0, 0.32, -0.53}, 5);
    return m;
}

Model Curls(Color color) {
    Model crown;
    // Seven balls on a ring of radius 0.43 stand about 0.37 apart, less than their width of 0.5,
    // so they overlap into one mass. The dome fills the middle.
    crown.Sphere(color, 0.25, {0, 0.2, 0.43}, 6).Around(7);
    crown.Dome(color.Lighter(0.08), 0.5, {0, 0.24, 0}, 10);
    return PushedBack(crown, 38);
}

Model Nape(Color color) {
    Model m;
    return m.Lathe(color, {{0.47, 0}, {0.55, 0.03}, {0.47, 0.28}, {0.27, 0.47}, {0, 0.54}}).Turn(-80);
}

Model Tail(Color color) {
    Model m;
    m.Sphere(color, 0.2, {0, 0.08, -0.66}, 7).Scale({1, 2.1, 1}).Turn(24);
    return m.Sphere(color.Lighter(0.12), 0.1, {0, 0.3, -0.58}, 5);
}

Model Tufts(Color color) {
    Model tuft, m;
    tuft.Sphere(color.Lighter(0.1), 0.17, {}, 6).Scale({1, 0.8, 1.2});
    Stick(m, tuft, 70, -4, -0.04).Mirror();
    Stick(m, tuft, 125, -2, -0.05).Mirror();
    // The tuft at the back lies on the centre line and needs no mirror image; the two above come
    // in pairs, which makes five.
    return Stick(m, tuft, 180, 6, -0.05);
}

Model Plaits(Color color) {
    Model plait, m;
    plait.Sphere(color, 0.13, {}, 5).Repeat(3, {0, -0.2, -0.03});
    // The balls step down by 0.2, so the tie at -0.62 sits about where a fourth would hang.
    plait.Sphere(kPink, 0.08, {0, -0.62, -0.1}, 4);
    return m.Add(plait, {0.5, -0.12, -0.2}).Turn(0, 0, 8).Mirror();
}

Model Beard(Color color) {
    // Along the jaw, below the smile.
    Model tuft, m;
    tuft.Sphere(color, 0.16, {}, 6).Scale({1.3, 0.8, 0.7});
    Stick(m, tuft, 0, -40, -0.06);
    Stick(m, tuft, 34, -35, -0.06).Mirror();
    return Stick(m, tuft, 66, -29, -0.06).Mirror();
}

Model Toque(Color band) {
    Model hat;
    hat.Lathe(band, {{0.51, 0.25}, {0.46, 0.42}}).Lathe(kWhite, {{0.46, 0.42}, {0.39, 0.7}});
    hat.Sphere(kWhite, 0.27, {0, 0.74, 0.29}, 7).Around(5).Dome(kWhite, 0.32, {0, 0.78, 0}, 8);
    return PushedBack(hat, 20);
}

Model Cap(Color color) {
    Model hat;
    hat.Add(Shell(color, 0.555), {0, 0.12, 0}).Scale({1, 0.88, 1});
    hat.Cylinder(color.Darker(0.18), 0.37, 0.04, {0, 0.12, 0.44}, 10).Scale({1.1, 1, 0.95});
    hat.Dot(kWhite, 0.12, {0, 0.38, 0.48}).Turn(38, 180).Sphere(kWhite, 0.07, {0, 0.61, 0}, 4);
    return PushedBack(hat, 32);
}

Model PaperHat(Color band) {
    Model hat;
    hat.Lathe(band, {{0.37, 0.36}, {0.35, 0.56}}).Scale({1.15, 1, 1.3});
    hat.Lathe(kWhite, {{0.35, 0.56}, {0.3, 0.72}, {0, 0.78}}).Scale({1.15, 1, 1.3});
    return PushedBack(hat, 16);
}

Model Beanie(Color color) {
    Model hat;
    hat.Add(Shell(color, 0.54), {0, 0.14, 0}).Cone(color.Lighter(0.4), 0.57, 0.55, 0.16, {0, 0.1, 0});
    hat.Sphere(kWhite, 0.15, {0, 0.76, 0}, 6);
    return PushedBack(hat, 26);
}

Model Crown(Color color) {
    Model hat;
    hat.Cone(color, 0.33, 0.39, 0.24, {0, 0.44, 0}, 10).Dome(kRed, 0.28, {0, 0.62, 0}, 8);
    hat.Cone(color.Lighter(0.25), 0.13, 0.02, 0.27, {0, 0.66, 0.32}, 4).Turn(14).Around(5);
    return PushedBack(hat, 14);
}

Model Helmet(Color color) {
    Model hat = Shell(color, 0.65);
    hat.Lathe(kWhite, {{0.675, -0.09}, {0.675, 0.09}}, {}, 10, 175).Turn(-90, 90);
    hat.Lathe(kInk, {{0.71, 0}, {0.66, 0.24}}, {}, 5, 110);
    return PushedBack(hat, 36);
}

Model TopHat(Color band) {
    Model hat;
    hat.Cylinder(kInk, 0.6, 0.05, {0, 0.36, 0}, kSides).Cone(kInk.Lighter(0.08), 0.36, 0.41, 0.55, {0, 0.4, 0});
    // The band has to stay outside the cone it circles: at height 0.55 the cone has widened to
    // about 0.374, and the band is 0.39.
    hat.Lathe(band, {{0.38, 0.41}, {0.39, 0.55}});
    return PushedBack(hat, 24);
}

Model Stetson(Color color) {
    Model hat;
    // One outline runs out along the underside of the brim, back over its top, up the crown and in
    // to a middle sunk by 0.06.
    hat.Lathe(color, {{0.4, 0.28}, {0.76, 0.42}, {0.42, 0.36}, {0.33, 0.74}, {0, 0.68}}, {}, kSides);
    hat.Lathe(kCream, {{0.43, 0.37}, {0.405, 0.48}}, {}, kSides);
    return PushedBack(hat, 30);
}

Model DonutHat(Color icing) {
    Model hat;
    hat.Lathe(kDough, {{0.36, 0.36}, {0.53, 0.44}, {0.55, 0.56}});
    hat.Lathe(icing, {{0.555, 0.55}, {0.5, 0.68}, {0.35, 0.74}, {0.2, 0.68}, {0.15, 0.5}});
    hat.Quad(kWhite, {0.15, 0.05}, {0, 0.725, 0.43}).Turn(20).Around(5);
    // Starting from the back sets these halfway between the white ones: both sets step by 72
    // degrees, and half a turn is two steps and 36 degrees.
    hat.Quad(kYellow, {0.05, 0.13}, {0, 0.735, -0.4}).Turn(-18).Around(5);
    return PushedBack(hat, 20);
}

Model Bow(Color color) {
    Model bow, m;
    bow.Cone(color, 0.03, 0.15, 0.24, {}, 5).Turn(0, 0, 90).Mirror();
    Stick(m, bow, 50, 58, 0.14);
    return m;
}

Model Headphones(Color color) {
    Model m;
    m.Torus(kWhite, 0.62, 0.05, {}, 6, 170).Turn(-100);
    m.Cylinder(color, 0.21, 0.17, {0.5, 0, 0}, 8).Turn(0, 0, -90).Mirror();
    return m;
}

Model Glasses(Color color) {
    Model rim, m;
    // Both points share one height, so this is a flat ring. It is made facing up, and the turn
    // makes it face -z as `Stick` expects.
    rim.Lathe(color, {{0.175, 0}, {0.135, 0}}, {}, 8).Turn(-90);
    Stick(m, rim, 20, 9, 0.008).Mirror();
    return m;
}

Model Shades(Color color) {
    Model lens, m;
    lens.Decal(color, {{-0.21, 0.11}, {0.2, 0.12}, {0.17, -0.07}, {0.06, -0.12}, {-0.12, -0.11}});
    // The glint is nearer to -z, the side that faces out, so it does not share a plane with the
    // lens.
    lens.Stroke(kGlass, {{-0.02, -0.02}, {0.05, 0.05}}, 0.03, {0, 0, -0.01});
    Stick(m, lens, 20, 10, 0.035).Mirror();
    return m;
}

Model Moustache(Color color) {
    Model half, m;
    half.Decal(color, {{-0.1, 0.03}, {-0.02, 0.05}, {0.14, 0.03}, {0.06, -0.05}, {-0.08, -0.04}});
    Stick(m, half, 11, -9, 0.025).Mirror();
    return m;
}

}  // namespace brumvale::models::headwear
