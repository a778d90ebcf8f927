/*
 * Builds the main gate in both of its states, together with the change from one to the other. The
 * shut state holds a solid barrier and two identical gates, one still and one with the opening
 * clip; the open state holds the spread leaves, the carpet and the marquee. The gate's area
 * removes the first and reveals the second, while the pillars belong to neither and stay. The
 * area's behaviour is also given the moving gate, the marquee and the confetti.
 */
#include "content/kit/Lettering.h"
#include "content/models/Decor.h"
#include "content/models/Items.h"
#include "content/models/Trim.h"
#include "content/shop/Props.h"
#include "content/shop/Shop.h"
#include "content/shop/premises/Floors.h"
#include "content/shop/premises/Walls.h"
#include "content/shop/premises/Zones.h"
#include "engine/animation/Animator.h"
#include "game/expansion/PurchaseAreaBehaviour.h"

namespace brumvale {
namespace {

using namespace palette;
using namespace floorplan;

constexpr float kHalfWidth = kGateWidth / 2;
// Half of the pillar's solid footprint of 0.7, so the solid ends exactly at the edge of the
// passage.
constexpr float kPillarX = kHalfWidth + 0.35f;
constexpr float kPillarHeight = 3.3f;
constexpr float kOpenAngle = 100;

Model Pillar() {
    Model m;
    m.Slab(kBerry, {0.8, 1, 0.8}, 0.12).Slab(kWhite, {0.9, 0.14, 0.9}, 0.14, {0, 1, 0});
    // The ring is repeated every 0.4 from 1.35 up to 2.95, just below the ball at 3.3.
    m.Cylinder(kWhite, 0.19, kPillarHeight - 1, {0, 1, 0}, 10).Torus(kPink, 0.16, 0.07, {0, 1.35, 0}, 8).Turn(20);
    return m.Repeat(5, {0, 0.4, 0}).Sphere(kGold, 0.28, {0, kPillarHeight, 0});
}

/// Reaches along +x from its hinge.
Model Leaf() {
    Model m;
    m.Box(kTeal, {kHalfWidth, 0.14, 0.12}, {kHalfWidth / 2, 0.2, 0}).Repeat(2, {0, 1, 0});
    // The bars stand at fixed places from 0.2 to 1.8, whatever the gate's width, and grow from
    // 1.45 to 1.93 towards the free end.
    for (int bar = 0; bar < 5; ++bar) {
        const Vec3 foot{0.2 + 0.4 * bar, 0.1, 0};
        const float height = 1.45f + 0.12f * bar;
        m.Cylinder(kTeal, 0.06, height, foot, 6).Sphere(kGold, 0.11, foot + kUp * height, 6);
    }
    return m;
}

Model Padlock() {
    Model m;
    m.Rounded(kGold, {0.7, 0.55, 0.22}, 0.1, {0, -0.3, 0}).Torus(kSilver, 0.21, 0.06, {0, 0.27, 0}, 10).Turn(-90);
    return m.Dot(kInk, 0.08, {0, 0, -0.116}).Panel(kInk, {0.06, 0.18}, {0, -0.1, -0.116});
}

/// Slim, so that it covers little of whoever walks under it. Its origin is level with the tops of the pillars.
Model Marquee() {
    Model m;
    m.Rounded(kWhite, {5.1, 1.1, 0.2}, 0.09, {0, -0.15, 0})
        .Add(models::NamePlate(kBerry, kWhite, "BRUMVALE", 0.85), {0, 0.4, -0.1});
    m.Add(models::Bulbs(kYellow, 13, 4.7), {0, -0.08, -0.1}).Repeat(2, {0, 0.96, 0});
    return m.Add(models::FineDonut(0), {2.85, 0.45, 0.1}).Turn(-90).Scale(1.7).Mirror();
}

void AddLeaves(Object& gate, float angle) {
    // The two turns mirror each other. At 0 the leaves reach from their hinges towards the middle;
    // a larger angle swings both inwards.
    ShowJoint(gate, "West leaf", Shared(Leaf), kRight * -kHalfWidth).SetLocalRotation(Yaw(-angle));
    ShowJoint(gate, "East leaf", Shared(Leaf), kRight * kHalfWidth).SetLocalRotation(Yaw(180 + angle));
}

Object& AddLockedGate(Object& parent, std::string name) {
    Object& gate = parent.AddChild(std::move(name), kMainGate);
    // The opening clip finds these joints by name, so a new name here needs the same change in the
    // clip.
    AddLeaves(gate, 0);
    ShowJoint(gate, "Padlock", Shared(Padlock), {0, 1.05f, -0.2f});
    return gate;
}

/// The padlock rattles and flies off, and the leaves swing in.
Clip Opening() {
    // The leaves wait until 0.9 s, when the padlock is already in the air. They then overshoot to
    // 112 degrees, fall back to 94 and settle at 100, the angle of the open gate that replaces
    // them.
    const auto swing = [](float side) -> Clip::Keys {
        const Vec3 turn = kUp * side;
        return {{0, {}},
                {0.9f, {}},
                {1.5f, turn * (kOpenAngle + 12)},
                {1.75f, turn * (kOpenAngle - 6)},
                {2, turn * kOpenAngle}};
    };
    return Clip::Once(2)
        .Raise(0.01f, "Begin")
        .Rotate(
            "Padlock",
            {{0, {}}, {0.15f, {0, 0, 25}}, {0.3f, {0, 0, -25}}, {0.45f, {0, 0, 25}}, {0.6f, {}}, {1.2f, {0, 0, 170}}})
        .Move("Padlock", {{0, {}}, {0.6f, {}}, {0.95f, {0.3f, 2.2f, -0.5f}}, {1.2f, {0.6f, 1.8f, -0.9f}}})
        .Scale("Padlock", {{0, Vec3(1)}, {0.6f, Vec3(1.4f)}, {1, Vec3(1.4f)}, {1.2f, Vec3(0.001f)}},
               Clip::Curve::Linear)
        .Rotate("West leaf", swing(-1))
        .Rotate("East leaf", swing(1));
}

}  // namespace

void BuildMainGate(const Shop& shop, Object& premises) {
    const Area& area = shop[AreaId::MainGate];
    const Zone gateway(premises, "Gateway");
    for (const float x : {-kPillarX, kPillarX}) gateway.PutSolid(Shared(Pillar), kMainGate + kRight * x, Vec2(0.7f));

    // One parent for the barrier and both gates, so that a single removal clears the passage.
    Object& shut = premises.AddChild("Shut gate");
    AddSolid(shut, {kGateWidth, 2, kWallThickness}, kMainGate);
    Object& locked = AddLockedGate(shut, "Locked");
    Object& opening = AddLockedGate(shut, "Opening");
    opening.SetActive(false);
    area.Removes(shut);

    const Zone entrance(premises, "Entrance");
    AddLeaves(entrance.Root().AddChild("Open gate", kMainGate), kOpenAngle);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = kMainGate.x + side * (kHalfWidth + 0.2f);
        // Stands where the open leaves are. At 100 degrees a leaf is 10 past straight, so it leans
        // outwards by about 0.17 of its length, which is why the strip is centred 0.2 outside the
        // hinge.
        entrance.Block({{x - 0.15f, 0}, {x + 0.15f, kHalfWidth}});
    }
    entrance.Lay(Carpet({{kMainGate.x - kHalfWidth, -1.9f}, {kMainGate.x + kHalfWidth, -0.2f}}, kPink, kWhite));
    // The fourth coat, above the carpet's three, and halfway between the carpet's ends at -1.9 and
    // -0.2.
    entrance.Lay(Model().Add(Lettering(kWhite, "WELCOME", 0.45f)).Turn(90), kMainGate + Vec3(0, 4 * kCoat, -1.05f));
    Object& marquee = entrance.Put(Bake(Marquee()), kMainGate + Vec3(0, kPillarHeight, -0.3f));
    area.Reveals(entrance.Root());

    // The moving gate takes the place of the still one, and the marquee gets ready to grow.
    opening.Add<Animator>(Opening()).On("Begin", [&locked, &marquee] {
        // Both gates look alike at the start of the clip, so the exchange is not seen.
        locked.SetActive(false);
        marquee.SetLocalScale(0.1f);
    });
    area.behaviour.mainGateAnimation = opening;
    area.behaviour.LandTransform = marquee;
    for (const float x : {-kPillarX, kPillarX}) {
        // Placed under the premises and not under the shut gate, so the confetti does not vanish
        // along with it.
        area.behaviour.mainGateParticles.push_back(AddConfetti(premises, kMainGate + Vec3(x, kPillarHeight, 0)));
    }
}

}  // namespace brumvale
