/*
 * Lays out the street in a single zone, which is tied to no area and so is there from the start.
 * Going north, z rises through road, pavement and forecourt to 0 at the building. Much of it is
 * only laid or put and stops nobody; solids, blocks and barriers decide who can walk where.
 */
#include "content/models/Decor.h"
#include "content/models/Street.h"
#include "content/models/Town.h"
#include "content/models/Vehicles.h"
#include "content/shop/premises/Floors.h"
#include "content/shop/premises/Walls.h"
#include "content/shop/premises/Zones.h"

namespace brumvale {
namespace {

using namespace palette;
using namespace floorplan;

const Plot kRoad{{-120, -20}, {120, -12}};
const Plot kForecourt{{-22, -7}, {14, 0}};
const Plot kGarden{{-33, -7}, {-22, 0}};

void AddRoad(const Zone& zone) {
    zone.Lay(Patch(kRoad, Rgb(0x6d7394), -1));
    const float middle = kRoad.Centre().z, crossing = kMainGate.x;
    Model paint;
    for (float x = -80; x < 80; x += 4) {
        // Dashes 2 long are centred on every fourth x from -80 to 76, which leaves gaps of 2.
        // Those up to 4 from the crossing are left out to make room for its stripes.
        if (std::abs(x - crossing) > 4) paint.Quad(kYellow, {2, 0.22f}, {x, 0, middle});
    }
    // Seven stripes, 1.1 apart, have their middles from z = -19.3 to -12.7. Each is 0.6 deep, so
    // 0.4 of bare road is left at either edge.
    paint.Quad(kWhite, {4, 0.6f}, {crossing, 0, kRoad.min.y + 0.7f}).Repeat(7, {0, 0, 1.1f});
    paint.Disc(kSlate, 0.6f, {-12, 0, -14.5f}).Repeat(3, {16, 0, 0});
    zone.Lay(paint);

    // Half the kerb's depth is added to the road's edge, so that it begins where the road ends:
    // from -12 to -11.5.
    zone.Lay(Model().Box(kWhite, {kRoad.Size().x, 0.1f, 0.5f}, {0, 0, kRoad.max.y + 0.25f}));
    zone.Lay(Model().Box(kWhite, {kRoad.Size().x, 0.1f, 0.4f}, {0, 0, kRoad.min.y - 0.2f}));
    zone.Lay(Pavement({{-70, kPavement.min.y}, {kDonutWing.max.x, kPavement.max.y}}));
    zone.Lay(Pavement({{-70, -22.5f}, {70, kRoad.min.y}}));

    int kind = 0;
    for (const float x : {-27.0f, -9.0f, 0.5f, 21.0f}) zone.Put(Shared(models::Car, kind++), {x, 0, -18.5f}, 90);
}

void AddPavementFurniture(const Zone& zone) {
    constexpr float kKerbside = -11;
    for (const float x : {-30.0f, -12.0f, 7.2f, 13.8f, 29.0f}) {
        zone.PutSolid(Shared(models::StreetLamp), {x, 0, kKerbside}, Vec2(0.4f));
    }
    for (const float x : {-26.0f, -8.5f, 18.0f, 24.0f}) {
        zone.PutSolid(Shared(models::Planter, x < 0 ? 2 : 0), {x, 0, kKerbside}, {2.4f, 0.8f});
    }
    zone.PutSolid(Shared(models::Hydrant), {21, 0, kKerbside}, Vec2(0.5f));
    zone.PutSolid(Shared(models::Hydrant), {2.4f, 0, kKerbside}, Vec2(0.5f));

    const float west = kGarden.min.x, east = kSkinRoom.max.x;
    AddRoadblock(zone, {west, kPavement.min.y}, {west, kPavement.max.y});
    AddFence(zone, {east, kPavement.min.y}, {east, kPavement.max.y});
    zone.KeepPlayerOut({{kWalkable.min.x, kPavement.min.y - 2}, {kWalkable.max.x, kPavement.min.y}});
}

/// Customers come up from the trains at `spawn`, and go down again there.
void AddMetro(const Zone& zone, const Vec3& spawn, Color color) {
    const Vec2 half = Vec2(models::kKioskSize.x, models::kKioskSize.z) / 2.0f;
    const Vec2 min = Vec2(spawn.x, spawn.z) - half, max = min + half * 2.0f;
    zone.Put(Bake(models::MetroKiosk(color)), spawn);
    // Thin blocks close the west and south sides, and the southern one reaches down to the edge of
    // the walkable area, so that nobody gets behind the kiosk. With the hedge closing the north,
    // the east side is the customers' way in and out.
    zone.Block({min, {min.x + 0.2f, max.y}});
    zone.Block({{min.x, kWalkable.min.y}, {max.x, min.y + 0.2f}});
    zone.KeepPlayerOut({min, max});

    // The hedge keeps the player from where the roof would hide him.
    zone.Block({{min.x, max.y - 0.2f}, {max.x, max.y + 1.2f}});
    // The bushes stop nobody themselves, the block above does. They stand along the middle of the
    // 1.2 that it reaches past the kiosk.
    for (const float x : {-1.2f, 0.0f, 1.2f}) zone.Put(Shared(models::Bush, 1), spawn + Vec3(x, 0, half.y + 0.6f));
}

void AddForecourt(const Zone& zone) {
    zone.Lay(Courses(kForecourt, Rgb(0xf7cdb0), {1.4f, 0.7f}, 0.3f));
    zone.Lay(Patch({{kForecourt.min.x, -7.15f}, {kForecourt.max.x, -6.85f}}, kWhite, 1));
    for (const float x : {-19.5f, -14.2f, -5.8f, 1.4f, 6.2f}) {
        zone.PutSolid(Shared(models::Planter, x < 0 ? 1 : 0), {x, 0, -0.7f}, {2.4f, 0.8f});
    }
    for (const float x : {-16.85f, -2.2f}) zone.PutSolid(Shared(models::Bench), {x, 0, -0.8f}, {2.2f, 0.9f});
    zone.PutSolid(Shared(models::MenuBoard), {13.15f, 0, -1.5f}, {1, 0.9f}, 30);
}

void AddGarden(const Zone& zone) {
    zone.Lay(Lawn(kGarden));
    AddFence(zone, kGarden.min, {kGarden.max.x, kGarden.min.y});
    AddFence(zone, {kGarden.max.x, kGarden.min.y}, kGarden.max);
    const Vec3 middle = kGarden.Centre();
    zone.Put(Shared(models::Fountain), middle);
    // Ten steps of 36 degrees close the circle. The kinds run from 0 to 3 in turn and end on 1, so
    // no two neighbours are alike, even where the circle closes.
    for (int i = 0; i < 10; ++i) zone.Put(Shared(models::Flowers, i % 4), middle + Yaw(36.0f * i) * kForward * 2.6f);
    for (const float x : {-4.2f, 4.2f}) {
        for (const float z : {-2.0f, 2.0f}) zone.Put(Shared(models::Bush, 1), middle + Vec3(x, 0, z));
    }
}

}  // namespace

void BuildStreetFront(Object& premises) {
    const Zone zone(premises, "Street");
    AddRoad(zone);
    AddPavementFurniture(zone);
    AddMetro(zone, kDonutSpawn, kTeal);
    AddMetro(zone, kPizzaSpawn, kBlue);
    AddForecourt(zone);
    AddGarden(zone);
}

}  // namespace brumvale
