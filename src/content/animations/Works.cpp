/*
 * Assembles machines, boxes and a robot from named joints and gives each an animator whose clip
 * moves those joints by name. The keys are offsets from the pose in which a joint was built, so a
 * joint's placement and its clip have to be changed together. Events such as "Makedonut" are
 * raised at the moment the moving part vanishes or comes to rest.
 */
#include "content/animations/Works.h"

#include "content/animations/Keys.h"
#include "content/kit/Palette.h"
#include "content/kit/Show.h"
#include "content/models/Items.h"
#include "content/models/Machines.h"
#include "content/models/Trim.h"
#include "content/models/Vehicles.h"
#include "game/core/AnimParams.h"

namespace brumvale::animations {
using namespace palette;
using namespace models;
namespace {

// The keys below are fixed times that reach 1.55 s for donuts and 2.1 s for pizzas, so a shorter
// cycle would cut them off.
constexpr float kDonutCycle = 1.6f;
constexpr float kPizzaCycle = 2.2f;
// Nearly nothing instead of zero, because a scale of zero has no inverse.
const Vec3 kGone{0.01};
const Vec3 kWhole{1};

constexpr float kBoxWidth = 1.04f;
/// How far back an open lid leans.
const Vec3 kLidOpen{112, 0, 0};

Model BoxBottom(bool pizza, float height) {
    Model m;
    m.Box(kCream, {kBoxWidth, 0.02, kBoxWidth});
    // Around acts on the latest shape alone, so the one wall becomes four and the floor stays
    // single.
    return m.Box(pizza ? kCardboard : kWhite, {kBoxWidth, height, 0.03}, {0, 0, kBoxWidth / 2}).Around(4);
}

/// Hinged at its +z edge.
Model BoxLid(bool pizza) {
    const Color color = pizza ? kRed : kPink;
    const Model badge = pizza ? PizzaBadge(0.3) : DonutBadge(kBerry, 0.28);
    Model lid, m;
    lid.Box(color, {kBoxWidth + 0.06, 0.03, kBoxWidth + 0.06}).Box(color, {kBoxWidth, 0.1, 0.02}, {0, -0.1, -0.55});
    // The badge goes on both faces, so it can be seen on the closed lid and inside the open one.
    lid.Disc(kWhite, 0.38, {0, 0.036, 0}).Add(badge, {0, 0.042, 0}).Turn(90).Add(badge, {0, -0.006, 0}).Turn(-90, 180);
    return m.Add(lid, {0, 0, -kBoxWidth / 2});
}

/// The lid is built open, so that a box waits open until its clip runs.
Object& AddOpenBox(Object& parent, const Vec3& at, bool pizza, float height) {
    Object& box = parent.AddChild("Box", at);
    // The lid hangs on the carton, so it follows when a clip squashes or unfolds the carton.
    Object& carton = ShowJoint(box, "Carton", Shared(BoxBottom, pizza, height));
    ShowJoint(carton, "Lid", Shared(BoxLid, pizza), {0, height, kBoxWidth / 2}).SetLocalRotation(Euler(kLidOpen));
    return box;
}

Animator& AddParcel(Object& parent, bool pizza, float height) {
    Clip closing = Clip::Once(0.6);
    // The lid was built 112 degrees open, so an offset of -112 shuts it. It lands at 0.35 s, the
    // carton bulges at 0.42 and the event follows at 0.6, when all is still.
    closing.Rotate("Lid", {{0, {}}, {0.35, -kLidOpen}}).Raise(0.6, "DeliverParcel");
    closing.Scale("Carton", {{0.3, kWhole}, {0.42, {1.12, 0.95, 1.12}}, {0.55, kWhole}});
    auto& animator = AddOpenBox(parent, {}, pizza, height).Add<Animator>(std::move(closing));
    // Disabled so that the box stands open; enabling the animator starts the closing.
    animator.SetEnabled(false);
    return animator;
}

}  // namespace

DonutWorks AddDonutWorks(Object& parent) {
    Object& press = parent.AddChild("PressWorks");
    ShowJoint(press, "Press", Shared(Press), kPressPivot);
    ShowJoint(press, "Dough", Shared(DoughRing), {kPressPivot.x, kMachineOutput.y, kPressPivot.z});
    Clip pump = Clip::Looping(kDonutCycle);
    pump.Move("Press", {{0, {}}, {0.25, {0, 0.1, 0}}, {0.45, {0, -0.35, 0}}, {0.6, {0, -0.35, 0}}, {0.9, {}}});
    // The dough appears as the press lifts at 0.6 s, is whole at 0.95 and swells on its way out.
    // It vanishes at 1.55, just after the event at 1.5 s.
    pump.Scale("Dough",
               {{0, kGone}, {0.5, kGone}, {0.65, {1, 0.4, 1}}, {0.95, kWhole}, {1.45, Vec3(1.2)}, {1.55, kGone}});
    // The target is the spout minus the joint's own position, since a move counts from where the
    // joint was built.
    pump.Move("Dough",
              {{0, {}}, {0.9, {}}, {1.55, kMachineSpout - Vec3(kPressPivot.x, kMachineOutput.y, kPressPivot.z)}});
    pump.Raise(1.5, "Makedonut");

    Object& whisk = parent.AddChild("WhiskWorks");
    ShowJoint(whisk, "Whisk", Shared(Whisk), kWhiskPivot);
    // Two turns of the whisk for each donut. It has its own object and animator, so it can run or
    // rest apart from the press.
    Clip stir = Clip::Looping(kDonutCycle / 2);
    stir.Spin("Whisk", {0, 360, 0}).Move("Whisk", Swing(stir.Length(), {}, {0, 0.07, 0}, 2));
    return {press.Add<Animator>(std::move(pump)), whisk.Add<Animator>(std::move(stir))};
}

Animator& AddOvenWorks(Object& parent) {
    const Vec3 inside{-0.75, kMachineSpout.y - 0.03, kMachineSpout.z};
    Object& works = parent.AddChild("OvenWorks");
    Dress(works.AddChild("Flames", kOvenMouth), Shared(Flames), materials::kGlow);
    ShowJoint(works, "Bake", Shared(Pizza, 0), inside).SetLocalScale(0.8f);
    Clip bake = Clip::Looping(kPizzaCycle);
    // Seven swings in size against four in tilt keep the flicker from repeating within a cycle.
    bake.Scale("Flames", Swing(kPizzaCycle, {1.1, 0.8, 1}, {0.92, 1.2, 1}, 7));
    bake.Rotate("Flames", Swing(kPizzaCycle, {0, 0, -6}, {0, 0, 6}, 4));
    bake.Move("Bake", {{0, {}}, {0.7, {}}, {2.1, kMachineSpout - inside}}).Spin("Bake", {0, 360, 0});
    // With Step the pizza keeps its size until 2.1 s and then disappears at once, together with
    // the event. It returns to the inside of the oven unseen in the last 0.1 s.
    bake.Scale("Bake", {{0, kWhole}, {2.1, kGone}}, Clip::Curve::Step).Raise(2.1, "Makepizza");
    return works.Add<Animator>(std::move(bake));
}

Animator& AddFoldingBox(Object& parent, const Vec3& at) {
    Clip fold = Clip::Once(3.4);
    fold.Scale("Carton", {{0, {0.6, 0.05, 0.6}},
                          {0.2, {1.08, 1.2, 1.08}},
                          {0.35, kWhole},
                          {2.85, kWhole},
                          {3, {1.1, 1, 1.1}},
                          {3.2, kWhole}});
    // Starts shut at -112, opens by 0.4 s while the carton rises from flat, waits for its contents
    // and is shut again at 2.9 s.
    fold.Rotate("Lid", {{0, -kLidOpen}, {0.4, {}}, {2.3, {}}, {2.9, -kLidOpen}});
    return AddOpenBox(parent, at, false, kDonutBoxSize.y - 0.02f).Add<Animator>(std::move(fold));
}

Animator& AddDonutParcel(Object& parent) {
    return AddParcel(parent, false, 0.34);
}

Animator& AddPizzaParcel(Object& parent) {
    return AddParcel(parent, true, 0.18);
}

Animator& AddRobot(Object& parent) {
    Object& robot = parent.AddChild("Robot");
    Object& body = ShowJoint(robot, "Body", Shared(RobotBody));
    ShowJoint(body, "Head", Shared(RobotHead), {0, 0.98, 0}).SetLocalRotation(Euler(-14, 0, 0));
    for (const float x : {-0.42f, 0.42f}) ShowJoint(robot, "Brush", Shared(RobotBrush), {x, 0, 0.45});

    Clip wait = Clip::Looping(3), drive = Clip::Looping(0.6);
    wait.Rotate("Head", Swing(3, {0, -30, 5}, {0, 30, -5}));
    // Two turns in 0.6 s; both brushes bear the name used here.
    drive.Spin("Brush", {0, 720, 0}).Rotate("Body", Swing(0.6, {5, 0, -3}, {5, 0, 3}));
    drive.Move("Head", Swing(0.6, {}, {0, 0.06, 0}, 2));
    return robot.Add<Animator>(AnimatorController().Play(drive, {{AnimParams::State, 1}}).Play(wait).Share());
}

Clip Bounce() {
    return Clip::Looping(0.8).Move("", Swing(0.8, {}, {0, 0.45, 0}));
}

Clip Hover() {
    // One turn and three bobs end together at 3 s, so the loop has no seam.
    return Clip::Looping(3).Spin("", {0, 360, 0}).Move("", Swing(3, {}, {0, 0.35, 0}, 3));
}

}  // namespace brumvale::animations
