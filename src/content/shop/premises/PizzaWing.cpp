/*
 * Builds two states of one plot: a fenced building site on a lot that `area` removes, and the
 * finished wing in a room that `area` reveals. `BuildPizzaWing` makes both up front, and its
 * helpers only fill the zone they are handed. Positions are in world coordinates, with x falling
 * westwards from 0 at the wing's east edge and z rising northwards from 0 at its front.
 */
#include "content/models/Decor.h"
#include "content/models/Street.h"
#include "content/models/Town.h"
#include "content/models/Trim.h"
#include "content/shop/Shop.h"
#include "content/shop/premises/Doors.h"
#include "content/shop/premises/Floors.h"
#include "content/shop/premises/Walls.h"
#include "content/shop/premises/Zones.h"

namespace brumvale {
namespace {

using namespace palette;
using namespace floorplan;

const float kWest = kPizzaWing.min.x, kNorth = kPizzaWing.max.y;

/// Two fenced plots with the aisle between them. The rooms to the west and the donut wing close their other sides.
void AddBuildingSite(Object& premises, const Area& area) {
    // `AddLot` lays soil on the strip south of the aisle only, so the northern strip and the
    // aisle's paving have to be laid here.
    const Zone lot = AddLot(premises, area, {kPizzaWing.min, {0, kAisle.min.y}});
    lot.Lay(Soil({{kWest, kAisle.max.y}, kPizzaWing.max}));
    lot.Lay(Pavement(kAisle));
    for (const float z : {0.0f, kAisle.min.y, kAisle.max.y, kNorth}) AddFence(lot, {kWest, z}, {-0.3f, z});
    AddSupplies(lot, {{-3, 7.5f},
                      {-16.5f, 2.5f},
                      {-13, 7.8f},
                      {-2.6f, 2.4f},
                      {-17, 22.5f},
                      {-14, 22.8f},
                      {-3, 22.5f},
                      {-15.5f, 17}});
    lot.Put(Shared(models::Digger), {-8, 0, 20}, 60);
    lot.Put(Shared(models::SignBoard), {-9, 0, 2}, 15);
    for (const Vec2& at : {Vec2(-6.5f, 5), Vec2(-11.5f, 4.2f), Vec2(-17.5f, 8), Vec2(-11.5f, 17), Vec2(-5, 18.6f)}) {
        lot.Put(Shared(models::TrafficCone), {at.x, 0, at.y}, 20 * at.x);
    }
}

void AddFloors(const Zone& wing) {
    wing.Lay(InlaidTiles({kPizzaWing.min, {0, kKitchenEdge - 0.5f}}, Rgb(0xeda67a), Rgb(0xf5bd94), kCream, 1.65f));
    // A band 1 deep astride the kitchen's edge. The floors on either side stop where it starts, so
    // none of the three overlap.
    wing.Lay(Tiles({{kWest, kKitchenEdge - 0.5f}, {0, kKitchenEdge + 0.5f}}, kWhite, kRed.Lighter(0.15f), 0.5f));
    wing.Lay(Tiles({{kWest, kKitchenEdge + 0.5f}, kPizzaWing.max}, Rgb(0xb5dfa6), Rgb(0xe6f3d2), 1.33f));
    const float x = kPizzaEntrance.x;
    wing.Lay(Carpet({{x - 1.4f, 0.4f}, {x + 1.4f, kKitchenEdge - 0.9f}}, Rgb(0x63b878), kCream));
    wing.Lay(Carpet({{x - 2, -2}, {x + 2, -0.2f}}, kRed, kCream));
}

void Decorate(const Zone& wing) {
    const MeshPtr window = Bake(models::WallWindow(kForest));
    for (const float x : {-14.4f, -2.2f}) wing.Put(window, {x, 2.7f, kNorth});
    wing.Put(Bake(models::NamePlate(kForest, kWhite, "PIZZERIA", 0.9f)), {-7.9f, 3.35f, kNorth - 0.05f});
    wing.Put(Shared(models::Poster, 1), {-12.2f, 3, kNorth});
    wing.Put(Shared(models::Bunting), {-17.8f, 3.9f, kNorth});
    AddRoofSign(wing, Shared(models::PizzaSign), -14.4f);

    wing.PutSolid(Shared(models::Fridge), {-18.9f, 0, 24.3f}, {1.4f, 1.2f});
    wing.PutSolid(Shared(models::Shelves), {-16.9f, 0, 24.6f}, {2.2f, 0.8f});
    wing.PutSolid(Shared(models::Crates), {-14.5f, 0, 24.3f}, {1.7f, 1.2f});
    wing.PutSolid(Shared(models::Crates), {-1.4f, 0, 24.3f}, {1.7f, 1.2f});
    // The footprint turns with the sacks: at 270 degrees its 1.7 runs along z and its 1.2 along x.
    wing.PutSolid(Shared(models::FlourSacks), {-19.1f, 0, 20.5f}, {1.7f, 1.2f}, 270);
    int kind = 0;
    for (const Vec2& at : {Vec2(-0.8f, 0.9f), Vec2(-0.8f, 9.6f), Vec2(-0.8f, 15), Vec2(-19.2f, 15), Vec2(-13, 0.8f),
                           Vec2(-19.2f, 0.8f)}) {
        // `kind++ % 2 * 2` yields 0, 2, 0, 2 and so on, so two kinds of plant take turns down the
        // list.
        wing.PutSolid(Shared(models::PottedPlant, kind++ % 2 * 2), {at.x, 0, at.y}, Vec2(0.8f));
    }
}

}  // namespace

void BuildPizzaWing(const Shop& shop, Object& premises) {
    const Area& area = shop[AreaId::PizzaWing];
    AddBuildingSite(premises, area);

    const Room wing(premises, "Pizza wing", area, kPizzaWing);
    AddFloors(wing);
    AddBackWall(wing, kPizzaWing, kPizzaPaint);
    // The far end is written as z = 0, so `kPizzaWing.min.y` has to be 0 too: a wall can run only
    // along x or along z.
    AddLowWall(wing, kPizzaWing.min, {0, 0}, kPizzaPaint, kPizzaEntrance, kGateWidth);
    AddSwingDoors(wing, kKitchenHatch, 90, kRed.Lighter(0.2f));
    Decorate(wing);
}

}  // namespace brumvale
