/*
 * Builds people from a `Look` in two ways: as a tree of joints that can be posed, and as one still
 * model for a portrait. Both use the same part builders, whose origins are the joints they swing
 * about. Joint positions are measured from the floor, so the tree subtracts the parent's position
 * while the portrait uses them directly. A figure faces +z as built.
 */
#include "content/models/People.h"

#include "content/kit/Palette.h"
#include "content/kit/Show.h"
#include "content/models/people/Headwear.h"
#include "content/models/people/Look.h"
#include "content/models/people/Outfits.h"

namespace brumvale::models {
using namespace palette;
using headwear::kHeadRadius;
using headwear::Stick;
namespace {

// Joints from the floor, for the right side. The hip is a leg's radius above a seat, so sitting only swings the legs.
const Vec3 kHip{0, 0.68, 0};
// Level with `kHip`, so a leg's joint has no height of its own under the hips.
const Vec3 kLeg{0.17, 0.68, 0};
const Vec3 kShoulder{0.36, 1.17, 0};
const Vec3 kNeck{0, 1.32, 0};
// From the joint above.
const Vec3 kSkull{0, 0.44, 0};
// Serves both as the centre of the hand's sphere and as the joint that carried things hang from,
// so the two stay together.
const Vec3 kHand{0, -0.52, 0};
const Vec3 kEyeLine{0, 0.08, 0};

constexpr float kChinUp = 12;
constexpr float kArmSpread = 14;

Model Head(const Look* look) {
    Model face, cheek, mouth, m;
    face.Sphere(look->skin, kHeadRadius, {}, headwear::kSides)
        .Sphere(look->skin, 0.11, {0.51, -0.06, 0.05}, 4)
        .Mirror();
    face.Sphere(look->skin.Mixed(kTerracotta, 0.25), 0.055, {0, -0.02, kHeadRadius}, 4);
    // The cheek takes its colour from the skin, so it suits any `Look` without a setting of its
    // own.
    Stick(face, cheek.Dot(look->skin.Mixed(kPink, 0.55), 0.08, {}, 6), 37, -8).Mirror();
    mouth.Decal(kBerry.Darker(0.45),
                {{-0.125, 0.05}, {0, 0.025}, {0.125, 0.05}, {0.085, -0.05}, {0, -0.09}, {-0.085, -0.05}});
    mouth.Dot(kPink, 0.05, {0, -0.045, -0.006}, 4).Scale({1.3, 0.75, 1});
    Stick(face, mouth, 0, -14);
    // Headwear is a list of builders with colours, made around the skull's centre. It joins the
    // face before the move by `kSkull`, which makes the neck the origin of the whole head.
    for (const auto& [build, color] : look->onHead) face.Add(build(color));
    return m.Add(face, kSkull);
}

/// About the line between them, so that squashing them shuts them.
Model Eyes() {
    Model eye, pair, m;
    eye.Dot(kInk.Darker(0.3), 0.075).Scale({1, 1.35, 1}).Dot(kWhite, 0.03, {0.018, 0.04, -0.006}, 4);
    Stick(pair, eye, 20, 9, 0.004).Mirror();
    // Takes off the eye line that the placement adds again, so the eyes end up where they were
    // built but scale about their own height.
    return m.Add(pair, -kEyeLine);
}

/// Knitted brows, which turn the open smile into a shout.
Model Scowl() {
    Model brow, m;
    brow.Panel(kInk.Darker(0.3), {0.27, 0.07}).Turn(0, 0, -27);
    return Stick(m, brow, 19, 20, 0.045).Mirror();
}

/// How far a joint beside the middle stands out: a stouter body carries its arms and legs wider apart.
Vec3 Broadened(const Vec3& joint, const Look& look) {
    // Widens x alone: with a girth of 1.2 the shoulder goes from 0.36 to 0.432, at the same
    // height.
    return {joint.x * look.girth, joint.y, joint.z};
}

Model Body(const Look* look) {
    Model dressed = outfits::Torso(look->shirt), m;
    for (const auto& [build, color] : look->onBody) dressed.Add(build(color));
    // Clothes are modelled from the floor; moving them down by the hip's height puts the origin at
    // the hips. Girth leaves y alone, so the neck still fits.
    return m.Add(dressed, -kHip).Scale({look->girth, 1, look->girth});
}

Model Arm(const Look* look) {
    Model m;
    m.Lathe(look->shirt, {{0.105, -0.42}, {0.13, -0.02}, {0.08, 0.08}, {0, 0.1}}, {}, 6);
    m.Sphere(look->skin, 0.135, kHand, 6);
    return m;
}

Model Leg(const Look* look) {
    Model m;
    m.Lathe(look->trousers, {{0.115, -0.56}, {0.15, 0.02}}, {}, 6);
    // The shoe starts a full leg below the joint, which puts its sole on the floor at 0.
    m.Rounded(look->shoes, {0.27, 0.19, 0.42}, 0.08, {0, -kLeg.y, 0.06});
    return m;
}

Model Phone() {
    Model m;
    m.Box(kInk, {0.07, 0.42, 0.24}, {0.08, -0.33, 0.04});
    return m;
}

Model SelfieStick() {
    Model m;
    m.Rod(kSilver, 0.03, {}, {0, -0.95, 0.25}, 4).Box(kInk, {0.52, 0.06, 0.32}, {0, -1, 0.3});
    m.Quad(kSky, {0.44, 0.25}, {0, -0.935, 0.3}).Sphere(kRed, 0.07, {0.2, -0.98, 0.5}, 4);
    return m;
}

/// `side` is 1 for the right and -1 for the left. Returns the hand.
Object& AddLimbs(Object& hips, Object& body, const Look& look, const std::string& prefix, float side) {
    const Vec3 flip{side, 1, 1};
    // Legs hang from the hips and arms from the body, so leaning the body moves the arms and
    // leaves the feet in place. For the left leg the sum gives (-0.17, 0, 0) before girth.
    ShowJoint(hips, prefix + "Leg", Shared(Leg, &look), Broadened(kLeg, look) * flip - kHip);
    Object& arm = ShowJoint(body, prefix + "Arm", Shared(Arm, &look), Broadened(kShoulder, look) * flip - kHip);
    return arm.AddChild(prefix + "Hand", kHand);
}

}  // namespace

Figure AddFigure(Object& parent, Role role, int variant, Carried carried) {
    const Look& look = LookOf(role, variant);
    Object& root = parent.AddChild("Figure");
    // Stature scales the root, so the joint offsets below it stay in unscaled units.
    root.SetLocalScale(look.stature);
    Object& hips = root.AddChild("Hips", kHip);
    Object& body = ShowJoint(hips, "Body", Shared(Body, &look));
    Object& head = ShowJoint(body, "Head", Shared(Head, &look), kNeck - kHip);
    head.SetLocalRotation(Euler(-kChinUp, 0, 0));
    // The eyes have an object of their own so that they can be squashed without the head.
    Dress(head.AddChild("Eyes", kSkull + kEyeLine), Shared(Eyes), materials::kGlow);
    Object& leftHand = AddLimbs(hips, body, look, "Left", -1);
    Object& rightHand = AddLimbs(hips, body, look, "Right", 1);

    // Both props are made at once but start at the `kPocketed` scale; showing them later is a
    // matter of scaling, not of building.
    if (carried.phoneAndScowl) {
        ShowJoint(rightHand, "Phone", Shared(Phone)).SetLocalScale(kPocketed);
        Dress(head.AddChild("Scowl", kSkull), Shared(Scowl), materials::kGlow).SetLocalScale(kPocketed);
    }
    if (carried.selfieStick) Show(leftHand, Shared(SelfieStick));
    return {root, body, head, leftHand, rightHand};
}

Model Portrait(Role role, int variant) {
    const Look* look = &LookOf(role, variant);
    Model person, m;
    // With no parents to add up, the eyes need the whole chain: 1.32 + 0.44 + 0.08 = 1.84.
    person.Add(Body(look), kHip).Add(Head(look), kNeck).Add(Eyes(), kNeck + kSkull + kEyeLine);
    person.Add(Leg(look), Broadened(kLeg, *look)).Mirror();
    // The spread is applied before mirroring, so both arms stand away from the body by the same
    // angle.
    person.Add(Arm(look), Broadened(kShoulder, *look)).Turn(0, 0, kArmSpread).Mirror();
    // The half turn makes the portrait face -z, like the furniture and machines.
    return m.Add(person, {}, 180).Scale(look->stature);
}

}  // namespace brumvale::models
