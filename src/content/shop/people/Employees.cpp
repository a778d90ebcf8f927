#include "content/shop/people/Employees.h"

#include <array>
#include <limits>

#include "content/animations/Controllers.h"
#include "content/kit/UiKit.h"
#include "content/models/People.h"
#include "content/shop/Floorplan.h"
#include "content/shop/Props.h"
#include "content/shop/Shop.h"
#include "content/shop/people/Player.h"
#include "content/shop/zones/Kitchen.h"
#include "engine/animation/Animator.h"
#include "engine/camera/CameraRig.h"
#include "engine/core/Lists.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/floor/PlayerController.h"
#include "game/floor/PlayerTriggerDetection.h"
#include "game/floor/kitchen/DonutMakerBehaviour.h"
#include "game/floor/kitchen/PizzaMakerBehaviour.h"
#include "game/staff/AITaskManager.h"
#include "game/staff/AITaskManagerPizzaCycle.h"
#include "game/staff/EmployeeTrigger.h"

namespace brumvale {
namespace {

using namespace floorplan;

/// Employees pass through each other, so each has his own place at every spot. Those who wait together stand apart as
/// the camera sees them, so that each head shows whole and they read as people and not as one heap of caps.
constexpr int kPlaces = 5;
/// The hired stand in a row before the HR room's door, at these shares of its half: the first three far apart.
constexpr std::array<float, kPlaces> kHiredPlaces{0, 1, -1, 0.5f, -0.5f};
/// How far inside a spot's edge a middle stays on the side of the thing that the spot serves, which stands there, and
/// how far beyond its other edges it may stand, where the body still reaches well into the spot's volume.
constexpr float kInsideEdge = 0.15f;
constexpr float kBeyondEdge = 0.15f;
/// The places are picked from a grid of this many steps each way over the floor that a spot allows.
constexpr int kGridSteps = 24;
constexpr int kEvenings = 3;
/// The strip of the bin's volume in front of the bin, and the floor beyond a table that its volume reaches.
const Vec2 kBeforeBin{kBinSpotSize.x, 2 * (kBinSpotSize.y / 2 + kAtBin.z)};
const Vec2 kBeyondTable{1.9f, 0.8f};
/// Machines stand in a row, so those who wait at one keep off the ends of its spot, clear of the next one's.
const Vec2 kBeforeMachine{kMachineSpotSize.x - 1, kMachineSpotSize.y};
/// Those who wait for boxes keep to the packing table's end of the box pick-up, clear of those at the window's tray.
constexpr float kOffWindow = 0.6f;
const Vec2 kBeforeBoxes{kPackingSpotSize.x - 2 * kOffWindow, kPackingSpotSize.y};
/// New hands come out in a row before the HR room's door, this far either side of its middle.
const Vec3 kHiredAt = kHrRoom.Centre() + Vec3{0, 0, 1.2f};
constexpr float kHiredRow = 0.8f;

/// Where a point of the floor shows on the screen, in units of the floor across it: the camera looks down at a slant,
/// so a step away from it shows shorter than a step across.
Vec2 OnScreen(const Vec3& floor) {
    const CameraRig rig;
    const Vec3 deeper = Yaw(rig.yaw) * kForward;
    return {glm::dot(floor, rig.Across()), glm::dot(floor, deeper) * glm::sin(glm::radians(rig.pitch))};
}

/// The places of a spot, from its middle. The first is chosen in the middle, and each next one where the one nearest to
/// it on the screen is furthest off, so that the first three hired stand far apart and the last two fill the gaps.
std::array<Vec3, kPlaces> LayOutPlaces(const Vec3& away, const Vec3& side, Vec2 size) {
    // From the thing, the places may lie between its edge less a margin and the far edge and a bit: they keep to the
    // middle of that.
    const float middle = (kBeyondEdge + kInsideEdge) / 2;
    const Vec2 reach{size.x / 2 + kBeyondEdge, size.y / 2 + (kBeyondEdge - kInsideEdge) / 2};
    std::vector<Vec3> floor;
    std::vector<Vec2> seen;
    for (int i = 0; i <= kGridSteps; ++i) {
        for (int j = 0; j <= kGridSteps; ++j) {
            const Vec2 at = (Vec2{i, j} * (2.0f / kGridSteps) - 1.0f) * reach + Vec2{0, middle};
            // Beyond a corner, the body reaches into the volume only as far as beyond an edge.
            if (glm::length(glm::max(glm::abs(at) - size / 2.0f, 0.0f)) <= kBeyondEdge + 1e-4f) {
                floor.push_back(side * at.x + away * at.y);
                seen.push_back(OnScreen(floor.back()));
            }
        }
    }
    std::array<Vec3, kPlaces> places{away * middle};
    std::array<Vec2, kPlaces> placesSeen{OnScreen(places[0])};
    // Where on the floor the nearest of the first `placed` places but the `skipped` one is furthest off on the screen.
    const auto furthest = [&](int placed, int skipped) {
        std::size_t best = 0;
        float widest = -1;
        for (std::size_t c = 0; c < floor.size(); ++c) {
            float gap = std::numeric_limits<float>::max();
            for (int k = 0; k < placed; ++k) {
                if (k != skipped) gap = glm::min(gap, glm::distance(seen[c], placesSeen[k]));
            }
            if (gap > widest) {
                widest = gap;
                best = c;
            }
        }
        return best;
    };
    const auto put = [&](int k, std::size_t at) {
        places[k] = floor[at];
        placesSeen[k] = seen[at];
    };
    for (int placed = 1; placed < kPlaces; ++placed) put(placed, furthest(placed, placed));
    // Then each in turn moves to where he is furthest from the rest, which evens out the gaps that the first choices
    // left.
    for (int round = 0; round < kEvenings; ++round) {
        for (int k = 0; k < kPlaces; ++k) put(k, furthest(kPlaces, k));
    }
    return places;
}

/// One employee's own places to stand.
struct WorkSpots {
    Object& parent;
    int index;

    /// `away` points from the thing to the spot, `side` along its front, and `size` is the spot's, along the two.
    Vec3 Offset(const Vec3& away, const Vec3& side, Vec2 size) const {
        return LayOutPlaces(away, side, size)[index % kPlaces];
    }
    Object& At(const Vec3& spot, const Vec3& away, Vec2 size, const Vec3& side = kRight) const {
        return parent.AddChild("Spot", spot + Offset(away, side, size));
    }
};

template <class Cycle, class Maker>
void LayOutRound(Cycle& cycle, const WorkSpots& spots, const std::vector<Machine<Maker>>& machines, const Vec3& counter,
                 const Vec3& bin) {
    for (const auto& machine : machines)
        cycle.machines.push_back({machine.maker, spots.At(machine.spot.Position(), -kForward, kBeforeMachine)});
    cycle.cashCounter = spots.At(counter + kAtPan, kForward, kPanSpotSize);
    cycle.pickUpCounterPos = spots.At(kShelfSpot, kForward, kShelfSize);
    cycle.TrashBox = spots.At(bin + kAtBin, -kForward, kBeforeBin);
    cycle.tableApproach += spots.Offset(kForward, kRight, kBeyondTable);
}

void AddNap(const Shop& shop, AITaskManager& employee) {
    using namespace ui;
    Object& canvas = AddBillboard(employee.Owner(), models::kBubbleAnchor, "Nap").Owner();
    canvas.SetActive(false);
    Object& bubble = AddBubble(canvas, {124, 124});
    AddIcon(bubble, Sized(76, 76), "😴");
    Object& snore = AddElement(bubble, TopRight(14, 6, 64, 64));
    AddIcon(snore, Stretch(), "💤");
    employee.sleepCanvas = canvas;
    employee.sleepRadial = AddProgressRing(bubble, Sized(114, 114));

    // Wider than the body, so that standing beside an employee is enough.
    Object& reach = AddVolume(employee.Owner(), "Within slapping reach", {}, {1.5f, 1.5f});
    reach.SetTag(Tags::Employee);
    auto& trigger = reach.Add<EmployeeTrigger>();
    trigger.aITaskManager = employee;
    trigger.playerTriggerDetection = shop.game.playerTriggerDetection;
    employee.animator->On("ResumeAfterSleep", [&employee] { employee.ResumeAfterSleep(); });
}

AITaskManager& AddEmployee(Object& staff, const Kitchen& kitchen, int index) {
    const WorkSpots spots{staff.AddChild("Work spots"), index};
    Object& object = staff.AddChild("Employee", kHiredAt + kRight * (kHiredRow * kHiredPlaces[index % kPlaces]));
    object.SetActive(false);
    models::AddFigure(object, models::Role::Employee, index);

    auto& donuts = object.Add<AITaskManager>();
    EquipWorker(donuts, object.Add<Animator>(animations::Employee()), models::kCarryAnchor);
    LayOutRound(donuts, spots, kitchen.donutMachines, kDonutCounter, kDonutBin);
    donuts.packingTable = spots.At(kPackingSpot, -kForward, kPackingSpotSize);
    donuts.drivethruBoxPickupCounter = spots.At(kBoxPickUpSpot - kRight * kOffWindow, -kForward, kBeforeBoxes);
    donuts.drivethruCashCounter = spots.At(kWindowTraySpot, -kRight, {kWindowTraySize.y, kWindowTraySize.x}, kForward);

    auto& pizzas = object.Add<AITaskManagerPizzaCycle>();
    pizzas.SetEnabled(false);
    pizzas.player = donuts.player;
    pizzas.agent = donuts.agent;
    pizzas.animator = donuts.animator;
    LayOutRound(pizzas, spots, kitchen.pizzaMachines, kPizzaCounter, kPizzaBin);

    donuts.aiTaskManagerPizzaCycle = pizzas;
    pizzas.aITaskManager = donuts;
    return donuts;
}

}  // namespace

void EquipWorker(Worker& worker, Animator& animator, const Vec3& carryAnchor) {
    Object& object = worker.Owner();
    object.SetTag(Tags::Employee);
    object.Add<CapsuleCollider>(ColliderKind::Body, 0.4f, 2.3f);
    worker.animator = animator;
    worker.agent = object.Add<PathAgent>();
    worker.player = AddCarrier(object, animator, carryAnchor);
}

void BuildEmployees(const Shop& shop, const Kitchen& kitchen) {
    const TuningFile tuning = ReadTuning("staff");
    Object& staff = shop.world.AddChild("Staff");
    const int headCount = Count(tuning.Ints("hr.hire.costs"));
    for (int index = 0; index < headCount; ++index) {
        AITaskManager& employee = AddEmployee(staff, kitchen, index);
        AddNap(shop, employee);
        employee.SpeedUpEmployee(tuning.Float("employees.speed", 1, 20));
        employee.sleepDuration = tuning.Float("employees.nap_seconds", 1);
        shop.game.Employee.emplace_back(employee);
        shop.game.Employee_Ref.emplace_back(employee.Owner());
    }
    for (const auto& employee : shop.game.Employee) {
        for (const auto& other : shop.game.Employee) {
            employee->colleagues.emplace_back(other);
            employee->aiTaskManagerPizzaCycle->colleagues.emplace_back(other->aiTaskManagerPizzaCycle);
        }
    }
}

}  // namespace brumvale
