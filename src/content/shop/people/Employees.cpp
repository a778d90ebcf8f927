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

/// Employees pass through each other, so each has his own place at every spot. Those who wait together stand in a row
/// across the screen, side by side as the camera sees them, so that they read as people and not as one heap of caps,
/// and so that a row never reaches into the next one's along a line of machines. These are the shares of the way from
/// the middle to the row's end: the first three hired stand far apart, and the last two fill the gaps.
constexpr std::array<float, 5> kPlaces{0, 1, -1, 0.5f, -0.5f};
/// Between two neighbours in a row, across the screen, where the spot has room: a head's width and a little air. Where
/// it has less, the row fills it.
constexpr float kRowSpacing = 1.2f;
/// Less than this and two bodies merge, so where a spot is too small for such a row, the places lie on its diagonal
/// that runs most nearly across the screen instead, which reaches furthest.
constexpr float kBodyWidth = 0.8f;
/// How far inside a spot's edge a middle stays on the side of the thing that the spot serves, which stands there, and
/// how far beyond its other edges it may stand, where the body still reaches well into the spot's volume.
constexpr float kInsideEdge = 0.15f;
constexpr float kBeyondEdge = 0.15f;
/// The strip of the bin's volume in front of the bin, and the floor beyond a table that its volume reaches.
const Vec2 kBeforeBin{kBinSpotSize.x, 2 * (kBinSpotSize.y / 2 + kAtBin.z)};
const Vec2 kBeyondTable{1.9f, 0.8f};
/// New hands come out in a row before the HR room's door, this far either side of its middle.
const Vec3 kHiredAt = kHrRoom.Centre() + Vec3{0, 0, 1.2f};
constexpr float kHiredRow = 0.8f;

/// One employee's own places to stand.
struct WorkSpots {
    Object& parent;
    float place;

    /// `away` points from the thing to the spot, `side` along its front, and `size` is the spot's, along the two.
    Vec3 Offset(const Vec3& away, const Vec3& side, Vec2 size) const {
        const Vec3 across = CameraRig{}.Across();
        // From the thing, the places may lie between its edge less a margin and the far edge and a bit: they keep to
        // the middle of that.
        const Vec3 middle = away * ((kBeyondEdge + kInsideEdge) / 2);
        const Vec2 reach{size.x / 2 + kBeyondEdge, size.y / 2 + (kBeyondEdge - kInsideEdge) / 2};
        // The across of the screen, in the spot's own axes, and how far a row along it may reach either way.
        const Vec2 slant{glm::abs(glm::dot(side, across)), glm::abs(glm::dot(away, across))};
        const auto within = [](float room, float share) {
            return share > 0 ? room / share : std::numeric_limits<float>::max();
        };
        const float rowReach = glm::min(within(reach.x, slant.x), within(reach.y, slant.y));
        const float halfRow = glm::min(rowReach, 2 * kRowSpacing);
        if (halfRow >= 2 * kBodyWidth) return middle + across * (halfRow * place);
        const Vec3 corner = side * std::copysign(reach.x, glm::dot(side, across)) +
                            away * std::copysign(reach.y, glm::dot(away, across));
        return middle + corner * place;
    }
    Object& At(const Vec3& spot, const Vec3& away, Vec2 size, const Vec3& side = kRight) const {
        return parent.AddChild("Spot", spot + Offset(away, side, size));
    }
};

template <class Cycle, class Maker>
void LayOutRound(Cycle& cycle, const WorkSpots& spots, const std::vector<Machine<Maker>>& machines, const Vec3& counter,
                 const Vec3& bin) {
    for (const auto& machine : machines)
        cycle.machines.push_back({machine.maker, spots.At(machine.spot.Position(), -kForward, kMachineSpotSize)});
    cycle.cashCounter = spots.At(counter + kAtPan, kForward, kCounterSpotSize);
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
    const WorkSpots spots{staff.AddChild("Work spots"), kPlaces[index % kPlaces.size()]};
    Object& object = staff.AddChild("Employee", kHiredAt + kRight * (kHiredRow * spots.place));
    object.SetActive(false);
    models::AddFigure(object, models::Role::Employee, index);

    auto& donuts = object.Add<AITaskManager>();
    EquipWorker(donuts, object.Add<Animator>(animations::Employee()), models::kCarryAnchor);
    LayOutRound(donuts, spots, kitchen.donutMachines, kDonutCounter, kDonutBin);
    donuts.packingTable = spots.At(kPackingSpot, -kForward, kPackingSpotSize);
    donuts.drivethruBoxPickupCounter = spots.At(kBoxPickUpSpot, -kForward, kPackingSpotSize);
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
