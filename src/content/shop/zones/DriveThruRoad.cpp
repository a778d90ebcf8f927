/*
 * Lays a closed one-way loop past the window and puts the cars and their queue points on it. The
 * painted road and the path the cars follow come from the same constants, so a change to the
 * loop's shape moves both. The cars are built inactive and handed to the window's manager together
 * with the points, and are then linked in a ring so that each keeps its distance from the one
 * ahead.
 */
#include "content/shop/zones/DriveThruRoad.h"

#include "content/kit/Lettering.h"
#include "content/kit/Show.h"
#include "content/kit/UiKit.h"
#include "content/models/Street.h"
#include "content/models/Vehicles.h"
#include "content/shop/Floorplan.h"
#include "content/shop/Props.h"
#include "content/sounds/Sounds.h"
#include "engine/core/Lists.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"
#include "game/customers/drivethru/CarSpacing.h"
#include "game/customers/drivethru/DrivThruTrigger.h"

namespace brumvale {
namespace {

using namespace palette;

// The middle of the lane is two straights and two half circles. Cars drive north past the window.
constexpr float kNearLane = 34.7f;
constexpr float kTurnRadius = 5.4f;
// 34.7 + 5.4 = 40.1, which puts the far lane, where cars drive south, at 45.5.
constexpr float kMiddle = kNearLane + kTurnRadius;
constexpr float kSouthTurn = -1;
constexpr float kNorthTurn = 26;
constexpr float kHalfLane = 1.75f;
constexpr float kAsphaltHeight = 0.05f;

// The number of cars and of queue points alike, so a full queue has a place for each car.
constexpr int kCars = 4;
// A car must need more than a second from one queue point to the next: the window's point is closed for that long.
constexpr float kQueueStep = 5.2f;
// 5.2 / 4.4 is about 1.18 seconds from one point to the next, just over the second that is needed.
constexpr float kCarSpeed = 4.4f;
// Must stay below kQueueStep. Behind a car at the window, one held back at 4.6 is 0.6 inside its
// point, which starts 5.2 behind the window's and is 2.4 long.
constexpr float kLeastGap = 4.6f;
/// A car held back by the one ahead still stands within its point, and no frame is long enough to jump one.
constexpr float kPointLength = 2.4f;

// Place 0 is at the window, and higher places lie further south, since cars arrive from there.
Vec3 QueuePlace(int place) {
    return {kNearLane, 0, floorplan::kWindow.z - kQueueStep * static_cast<float>(place)};
}

/// Starts with the northern turn.
std::vector<Vec3> Lane() {
    constexpr int kTurnSteps = 8, kStraightSteps = 12;
    std::vector<Vec3> points;
    for (const bool north : {true, false}) {
        const Vec3 centre{kMiddle, kAsphaltHeight, north ? kNorthTurn : kSouthTurn};
        const Quat side = Yaw(north ? 0 : 180);
        // Both ends of the half circle are included: nine points, 22.5 degrees apart. The northern
        // one runs from x 34.7 over the top at z 31.4 to x 45.5.
        for (int i = 0; i <= kTurnSteps; ++i)
            points.push_back(centre + side * Yaw(180.0f * i / kTurnSteps) * (-kRight * kTurnRadius));
        // The straight leaves out its ends, which belong to the turns, so no point occurs twice.
        // Two rounds of 9 + 11 give 40 points, and the last stops one step short of the first.
        for (int i = 1; i < kStraightSteps; ++i)
            points.push_back(centre + side * Vec3{kTurnRadius, 0, (kSouthTurn - kNorthTurn) * i / kStraightSteps});
    }
    return points;
}

/// Fills the loop out to `radius` from its middle line.
void Pave(Model& m, Color color, float radius, float height) {
    constexpr float kLength = kNorthTurn - kSouthTurn;
    // The straight part is 27 long with its middle at z 12.5; a disc at either end rounds it off.
    m.Quad(color, {2 * radius, kLength}, {kMiddle, height, kSouthTurn + kLength / 2});
    m.Disc(color, radius, {kMiddle, height, kSouthTurn}, 40).Repeat(2, {0, 0, kLength});
}

Model PaintedArrow() {
    Model m;
    // The head is drawn upright and tipped flat before the stem is added. The stem reaches from z
    // -1 to 0.2, where the head begins.
    return m.Decal(kWhite, {{-0.55, 0.2}, {0.55, 0.2}, {0, 1.1}}).Turn(90).Quad(kWhite, {0.34, 1.2}, {0, 0, -0.4});
}

Model Roadway() {
    Model m;
    // Each layer is smaller and 0.02 higher than the one before, so it covers the middle and
    // leaves a rim showing: kerb, asphalt, inner kerb, grass.
    Pave(m, kSilver, kTurnRadius + kHalfLane + 0.3f, 0.03f);
    Pave(m, kSlate, kTurnRadius + kHalfLane, kAsphaltHeight);
    Pave(m, kSilver, kTurnRadius - kHalfLane, 0.07f);
    Pave(m, kLime, kTurnRadius - kHalfLane - 0.3f, 0.09f);

    const Vec3 paint = kUp * 0.07f;
    for (int place = 0; place < kCars; ++place) {
        const Vec3 line = QueuePlace(place) + paint + kForward * (kQueueStep / 2);
        m.Quad(place == 0 ? kYellow : kWhite, {2 * kHalfLane - 0.5f, 0.22f}, line);
        m.Add(PaintedArrow(), QueuePlace(place) + paint);
    }
    // Cars come back south here, so the arrows at z 3, 12.5 and 22 are turned round.
    m.Add(PaintedArrow(), paint + Vec3{kMiddle + kTurnRadius, 0, 3}, 180).Repeat(3, {0, 0, 9.5f});
    m.Add(PaintedArrow(), paint + Vec3{kMiddle, 0, kNorthTurn + kTurnRadius}, 90);
    return m.Add(PaintedArrow(), paint + Vec3{kMiddle, 0, kSouthTurn - kTurnRadius}, 270);
}

Model Island() {
    const auto at = [](float x, float z) { return Vec3{kMiddle + x, 0.09f, z}; };
    Model m, sign;
    sign.Box(kSteel, {0.16, 1.7, 0.16}, {2.1, 0, 0}).Mirror().Rounded(kBerry, {5.2, 1.1, 0.26}, 0.12, {0, 1.5, 0});
    sign.Add(Lettering(kWhite, "DRIVE-THRU", 0.52), {0, 2.05, -0.14});
    m.Add(sign, at(-0.2f, 20.5f), 35).Add(models::DonutSign(), at(0, 26.5f), 35);
    m.Add(models::Tree(2), at(0.8f, 13.5f)).Add(models::Tree(0), at(0.9f, 6.5f)).Add(models::Tree(3), at(0, -1));
    m.Add(models::StreetLamp(), at(-2.5f, 2.5f), 90).Repeat(2, {0, 0, 13.5f});
    m.Add(models::Bush(1), at(-1.6f, 9.8f)).Add(models::Bush(0), at(2, 17.5f)).Add(models::Bush(1), at(1.8f, 2.8f));
    for (int i = 0; i < 4; ++i) m.Add(models::Flowers(i), at(-2.2f, 5 + 6.6f * i), 50.0f * i);
    return m;
}

carDetails& AddCar(Object& road, int kind) {
    Object& car = Show(road, Shared(models::Car, kind));
    car.SetActive(false);
    car.SetTag(Tags::Car);
    // Only its middle is felt, so that it stops at the same place whatever its length.
    car.Add<CapsuleCollider>(ColliderKind::Body, 0.05f, 1.0f);

    auto& spacing = car.Add<CarSpacing>();
    spacing.cruisingSpeed = kCarSpeed;
    spacing.leastGap = kLeastGap;
    spacing.follower = car.Add<SplineFollower>(Lane());
    // Starts at 0.6, 0.48, 0.36 and 0.24 of the loop, so car 0 leads. On a loop of about 88 units
    // the cars are some 10.5 apart, well over the least gap.
    spacing.follower->distance = spacing.follower->Length() * (0.6f - 0.12f * static_cast<float>(kind));

    using namespace ui;
    auto& details = car.Add<carDetails>();
    details.horn = &sounds::CarHorn(kind % 3);
    details.CarCanvas = AddBillboard(car, kUp * 2.5f, "Order");
    details.CarCanvas->SetEnabled(false);
    Object& bubble = AddBubble(details.CarCanvas->Owner());
    AddIcon(bubble, At(-32, 0, 66, 66), "📦");
    details.Boxrequired_text = AddLabel(bubble, At(40, 0, 60, 80), "", 60);
    return details;
}

}  // namespace

Object& BuildDriveThruRoad(Object& parent, DriveThruManager& window) {
    Object& road = parent.AddChild("Drive-thru road");
    Show(road, Bake(Roadway()), {}, 0, materials::kGround);
    Show(road, Bake(Island()));

    for (int i = 0; i < kCars; ++i) {
        // Shifted by half its length, the volume begins exactly at the queue place, where a car
        // driving north enters it.
        Object& point =
            AddVolume(road, "Queue point", QueuePlace(i) + kForward * (kPointLength / 2), Vec2(kPointLength));
        point.Add<DrivThruTrigger>();
        point.SetActive(i == 0);
        window.TriggerPoints.emplace_back(point);
        window.carDetails.emplace_back(AddCar(road, i));
    }
    // Needs all cars to exist, hence a second pass. Car 1 follows car 0 and so on, and the
    // remainder makes car 0 follow car 3, which closes the ring.
    for (int i = 0; i < kCars; ++i) {
        window.carDetails[(i + 1) % kCars]->Owner().Get<CarSpacing>()->ahead =
            window.carDetails[i]->Owner().Get<SplineFollower>();
    }
    return road;
}

}  // namespace brumvale
