/*
 * Checks the models and their animations without launching the game: that solids are closed, that
 * triangle counts stay within limits, and that clips move joints that exist and raise their events
 * as often as expected. Figures and machines are spawned bare into the engine fixture's scene, and
 * only the last test lets time run.
 */
#include <map>
#include <set>

#include "content/animations/Controllers.h"
#include "content/animations/Works.h"
#include "content/models/Counters.h"
#include "content/models/Items.h"
#include "content/models/Machines.h"
#include "content/models/People.h"
#include "content/models/Tables.h"
#include "engine/graphics/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace brumvale {
namespace {

using namespace models;
using ModelsTest = EngineFixture;

/// Positive only when a closed shape's triangles face outwards.
float Volume(const Model& model) {
    const auto corner = [&](std::size_t i) { return model.Points()[model.Indices()[i]].position; };
    float volume = 0;
    for (std::size_t i = 0; i < model.Indices().size(); i += 3) {
        // The signed volume of the tetrahedron between the origin and one triangle. Over a closed
        // shape the parts outside it cancel out, while a triangle wound the wrong way counts with
        // the opposite sign.
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return volume;
}

TEST_F(ModelsTest, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    // Off the origin, a missing face changes the sum by an amount that grows with its distance, so
    // a gap cannot hide.
    const Vec3 away{5, 6, 7};
    // The box holds 1 * 2 * 3 = 6, and Mirror keeps it beside its reflection, hence 12. A
    // reflection reverses the winding; left so, it would count as -6 and the sum would be 0.
    EXPECT_NEAR(Volume(Model().Box({}, {1, 2, 3}, away).Turn(10, 20, 30).Mirror()), 12, 0.01);
    // Three copies of 6 make 18.
    EXPECT_NEAR(Volume(Model().Rounded({}, {1, 2, 3}, 0.01f, away).Around(3)), 18, 0.01);
    EXPECT_NEAR(Volume(Model().Sphere({}, 1, away, 60)), 4 * kPi / 3, 0.03);
    // Radius 1 and length 2 give 2 pi. The rod is drawn from its top downwards, which must not
    // turn it inside out.
    EXPECT_NEAR(Volume(Model().Rod({}, 1, away, away - kUp * 2.0f, 60)), 2 * kPi, 0.03);
}

TEST_F(ModelsTest, WhatFillsTheViewKeepsToItsTriangleBudget) {
    EXPECT_LE(Donut(0).TriangleCount(), 200);
    EXPECT_LE(Pizza(0).TriangleCount(), 200);
    EXPECT_LE(Bill().TriangleCount(), 20);
    for (int model = -1; model <= 2; ++model) {
        for (const auto build :
             {DonutMachine, GrandDonutMachine, PizzaOven, DonutCounter, PackingTable, WindowCounter}) {
            EXPECT_LE(build(model).TriangleCount(), 1500) << model;
        }
        for (const auto set : {TableSet::Small, TableSet::Big, TableSet::Sofa}) {
            EXPECT_LE(TableWithChairs(set, model).TriangleCount(), 1500) << model;
        }
    }
    // DeskWorker is taken as the last role; one added after it is measured only if this bound
    // moves too.
    for (int role = 0; role <= static_cast<int>(Role::DeskWorker); ++role) {
        for (int variant = 0; variant < kCustomerLooks; ++variant) {
            // A figure is made of several meshes, so the budget applies to their sum.
            int triangles = 0;
            for (auto* part : AddFigure(Spawn(), static_cast<Role>(role), variant).root.GetAll<MeshRenderer>()) {
                triangles += part->GetMesh()->TriangleCount();
            }
            EXPECT_LE(triangles, 1100) << role << ", " << variant;
        }
    }
}

TEST_F(ModelsTest, EveryJointThatAClipMovesExists) {
    using namespace animations;
    const std::pair<Role, SharedController> cast[]{{Role::Chef, Player()},       {Role::Customer, Customer()},
                                                   {Role::Employee, Employee()}, {Role::Cashier, Cashier()},
                                                   {Role::Clerk, Clerk()},       {Role::DeskWorker, DeskWorker()},
                                                   {Role::Businessman, Actor()}};
    for (const auto& [role, controller] : cast) {
        std::set<std::string> joints;
        AddFigure(Spawn(), role, 0, {.phoneAndScowl = role == Role::Customer}).root.Visit([&](Object& joint) {
            joints.insert(joint.Name());
        });
        // Joints are matched by name. A figure may have more of them than its controller moves,
        // hence a subset and not equality.
        EXPECT_THAT(controller->Joints(), testing::IsSubsetOf(joints));
    }
}

TEST_F(ModelsTest, ClipsRaiseTheEventsThatTheRulesWaitFor) {
    // Plays one gesture on a figure of its own: the layer needs its weight raised to show, and the
    // parameter starts the clip.
    const auto gesture = [](SharedController controller, int layer, std::string_view parameter) {
        Object& person = Spawn();
        AddFigure(person, Role::Chef);
        auto& animator = person.Add<Animator>(std::move(controller));
        animator.SetLayerWeight(layer, 1);
        animator.SetBool(parameter, true);
        return &animator;
    };
    Animator& closed = animations::AddDonutParcel(Spawn());
    // This parcel is switched on and must deliver once; the pizza parcel below is left as it was
    // built and must not deliver at all.
    closed.SetEnabled(true);
    const std::tuple<Animator*, std::string, int> cases[]{
        {gesture(animations::Player(), 2, "Slap"), "StopSlap", 1},
        {gesture(animations::Player(), 4, "WakeUp"), "StopWakeUp", 1},
        {gesture(animations::Employee(), 2, "Slap"), "ResumeAfterSleep", 1},
        {&animations::AddDonutWorks(Spawn()).press, "Makedonut", 5},
        {&animations::AddOvenWorks(Spawn()), "Makepizza", 3},
        {&closed, "DeliverParcel", 1},
        {&animations::AddPizzaParcel(Spawn()), "DeliverParcel", 0},
    };
    // Counters start at 0, and a map's elements stay where they are as others are added, so each
    // handler can keep a reference to its own.
    std::map<Animator*, int> raised;
    for (const auto& [animator, event, times] : cases) animator->On(event, [&count = raised[animator]] { ++count; });
    Advance(8);
    for (const auto& [animator, event, times] : cases) EXPECT_EQ(raised[animator], times) << event;
}

}  // namespace
}  // namespace brumvale
