/*
 * Builds a hall that is tied to no area, and the toilets and the back office, each as a fenced lot
 * that goes and a room that comes when its area is built. The zones are only handles of
 * references, so what they place under `premises` outlives these functions. Walls and fences run
 * from the smaller coordinate to the larger, as the blocks behind them need.
 */
#include "content/models/Decor.h"
#include "content/models/Office.h"
#include "content/models/Street.h"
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

constexpr Paint kToiletPaint{Rgb(0x8fd3ff), kBlue, kGlass};
constexpr Paint kBackOfficePaint{Rgb(0x8fdcc8), kForest, kCream};

void AddFencedLot(Object& premises, const Area& area, const Plot& plot) {
    const Vec2 southEast{plot.max.x, plot.min.y}, northWest{plot.min.x, plot.max.y};
    const Zone lot = AddLot(premises, area, plot);
    AddFence(lot, plot.min, southEast);
    AddFence(lot, southEast, plot.max);
    AddFence(lot, plot.min, northWest);
    AddFence(lot, northWest, plot.max);
    // Adding a single number shifts both coordinates, so the heaps lie inside the south-west,
    // north-east and north-west corners. The sign below stands towards the fourth.
    AddSupplies(lot, {plot.min + 2.5f, plot.max - 2.4f, northWest + Vec2(3, -2.6f)});
    lot.Put(Shared(models::SignBoard), plot.Centre() + Vec3(2.5f, 0, -2.5f), 15);
    lot.Put(Shared(models::TrafficCone), plot.Centre());
}

void AddSideWalls(const Zone& room, const Plot& plot, const Paint& paint) {
    for (const float x : {plot.min.x, plot.max.x}) {
        AddLowWall(room, {x, plot.min.y}, {x, plot.max.y}, paint);
        // Posts go on the south corners only: the toilets' north corners meet the tall back wall,
        // and the back office adds its own.
        AddPost(room, {x, plot.min.y}, paint);
    }
}

void AddHall(Object& premises) {
    const Zone hall(premises, "Hall");
    hall.Lay(Pavement(kHall));
    AddLowWall(hall, kHall.min, {kHall.min.x, kHall.max.y}, kToiletPaint);
    hall.PutSolid(Shared(models::PottedPlant, 1), {kHall.min.x + 0.9f, 0, kHall.Centre().z}, Vec2(0.8f));
}

void AddToilets(Object& premises, const Area& area) {
    AddFencedLot(premises, area, kToilets);
    const Room room(premises, "Toilets", area, kToilets);
    room.Lay(InlaidTiles(kToilets, Rgb(0xf0f9ff), Rgb(0xc9e8fb), kSky, 1.1f));
    // This carpet lies in the hall but belongs to the toilets, so it appears only with them. Its
    // inset of 1.8 in the west clears the potted plant, whose footprint ends 1.3 from the hall's
    // edge.
    room.Lay(Carpet({kHall.min + Vec2(1.8f, 0.7f), kHall.max - Vec2(0.3f, 0.7f)}, kSky.Lighter(0.25f), kWhite));
    AddBackWall(room, kToilets, kToiletPaint);
    AddSideWalls(room, kToilets, kToiletPaint);
    AddLowWall(room, kToilets.min, {kToilets.max.x, kToilets.min.y}, kToiletPaint, kToiletsDoor, kDoorWidth);
    AddSwingDoors(room, kToiletsDoor, 0, kSky);

    const float north = kToilets.max.y, middle = kToilets.Centre().x;
    const MeshPtr window = Bake(models::WallWindow(kBlue));
    for (const float side : {-4.0f, 4.0f}) room.Put(window, {middle + side, 2.8f, north});
    room.Put(Bake(models::NamePlate(kBlue, kWhite, "WC", 1.1f)), {middle, 3, north - 0.05f});
}

void AddBackOffice(Object& premises, const Area& area) {
    const Plot& plot = kBackOffice;
    AddFencedLot(premises, area, plot);
    const Room room(premises, "Back office shell", area, plot);
    room.Lay(Courses(plot, Rgb(0xdcaa78), {2.6f, 0.55f}, 0.25f));
    room.Lay(Carpet({plot.min + Vec2(5, 1.2f), plot.max - Vec2(5, 0.6f)}, kTeal.Lighter(0.35f), kCream));
    for (const float x : {plot.min.x + 0.8f, plot.max.x - 0.8f}) {
        // At 0.75 from the edge and 0.8 deep, the cabinet's back is 0.35 inside the plot, clear of
        // the 0.2 that the wall's block takes up.
        room.PutSolid(Shared(models::FilingCabinet), {x, 0, plot.max.y - 0.75f}, {0.9f, 0.8f});
        room.PutSolid(Shared(models::PottedPlant, 0), {x, 0, plot.min.y + 0.9f}, Vec2(0.8f));
    }
    AddSideWalls(room, plot, kBackOfficePaint);
    AddLowWall(room, plot.min, {plot.max.x, plot.min.y}, kBackOfficePaint);
    // The door is on the north side, so a low wall with an opening stands here in place of a tall
    // back wall.
    AddLowWall(room, {plot.min.x, plot.max.y}, plot.max, kBackOfficePaint, kBackOfficeDoor, kDoorWidth);
    for (const float x : {plot.min.x, plot.max.x}) AddPost(room, {x, plot.max.y}, kBackOfficePaint);
    AddHingedDoors(room, kBackOfficeDoor, kBackOfficePaint.wall);
}

}  // namespace

void BuildWestRooms(const Shop& shop, Object& premises) {
    AddHall(premises);
    AddToilets(premises, shop[AreaId::Toilets]);
    AddBackOffice(premises, shop[AreaId::BackOffice]);
}

}  // namespace brumvale
