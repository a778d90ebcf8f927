/*
 * Lays out the donut wing: floors, walls, wall decorations and furniture, nearly all of it in one
 * zone. The exceptions are the roadblock and the two infills, which get zones of their own because
 * a shop area takes each of them away when it is built. Walls are therefore made with their final
 * openings from the start, and the removable pieces close them for the time being.
 */
#include "content/models/Decor.h"
#include "content/models/Street.h"
#include "content/models/Trim.h"
#include "content/shop/Shop.h"
#include "content/shop/premises/Floors.h"
#include "content/shop/premises/Walls.h"
#include "content/shop/premises/Zones.h"

namespace brumvale {
namespace {

using namespace palette;
using namespace floorplan;

// A plot is flat: its y is the world's z, so the northern edge is max.y.
const float kEast = kDonutWing.max.x, kNorth = kDonutWing.max.y;

void AddFloors(const Zone& wing) {
    // The three bands share their edges, half a unit either side of the kitchen edge, so they
    // neither overlap at the same height nor leave a gap. Move an edge in both of its neighbours.
    wing.Lay(InlaidTiles({kDonutWing.min, {kEast, kKitchenEdge - 0.5f}}, kCream, Rgb(0xffe2c6), kBlush, 1.6f));
    wing.Lay(Tiles({{0, kKitchenEdge - 0.5f}, {kEast, kKitchenEdge + 0.5f}}, kWhite, kTeal.Lighter(0.35f), 0.5f));
    wing.Lay(Tiles({{0, kKitchenEdge + 0.5f}, kDonutWing.max}, Rgb(0xa9e6da), Rgb(0xc9f3e8), 1.33f));
    wing.Lay(Carpet({{kMainGate.x - 1.4f, 0.4f}, {kMainGate.x + 1.4f, kKitchenEdge - 0.9f}}, kBlush, kWhite));

    const Vec3 lounge{27.8f, 0, 4};
    wing.Lay(RoundRug(lounge, 2.3f, kMint, kWhite));
    // Three coats up, because the rug's own two discs already lie at one and two.
    wing.Lay(Model().Add(models::DonutBadge(kPink, 1.6f)).Turn(90).Scale({1, 0.2f, 1}), lounge + kUp * (3 * kCoat));
}

/// The wall to the street and to the three rooms, with the gate and their doorways.
void AddSouthWall(const Zone& wing) {
    // Both stretches stop 0.4 short of the gate's opening. The pillars stand 0.35 beyond it with a
    // footprint of 0.7, so the ends of the wall disappear inside them.
    AddLowWall(wing, {0, 0}, {kMainGate.x - kGateWidth / 2 - 0.4f, 0}, kDonutPaint);
    AddLowWall(wing, {kMainGate.x + kGateWidth / 2 + 0.4f, 0}, {kHrRoom.min.x, 0}, kDonutPaint);
    for (const Plot& room : {kHrRoom, kOffice, kSkinRoom}) {
        // The room's far corner serves as the end of the wall, which runs along z = 0 only if the
        // room's northern edge lies there.
        AddLowWall(wing, {room.min.x, 0}, room.max, kDonutPaint, {room.Centre().x, 0, 0}, kDoorWidth);
    }
    for (const float x : {0.0f, kEast}) AddPost(wing, {x, 0}, kDonutPaint);
}

/// A stretch of wall that is knocked through when `area` is built.
void AddInfill(Object& premises, const Area& area, const Vec3& middle, float width) {
    // A zone of its own lets the area remove this piece and leave the wing's wall alone.
    const Zone infill(premises, "Infill");
    AddLowWall(infill, {middle.x, middle.z - width / 2}, {middle.x, middle.z + width / 2}, kDonutPaint);
    area.Removes(infill.Root());
}

void AddSideWalls(const Shop& shop, Object& premises, const Zone& wing) {
    // The opening is 0.6 narrower than the aisle, which leaves 0.3 of wall on each side. The
    // roadblock below is inset by the same 0.3, so it fills the opening; change the two together.
    AddLowWall(wing, {0, 0}, {0, kKitchenEdge}, kDonutPaint, {0, 0, kAisle.Centre().z}, kAisle.Size().y - 0.6f);
    AddLowWall(wing, {0, kKitchenEdge}, {0, kNorth}, kDonutPaint, kKitchenHatch, kDoorWidth);
    AddInfill(premises, shop[AreaId::PizzaWing], kKitchenHatch, kDoorWidth);

    const Zone roadblock(premises, "Roadblock");
    AddRoadblock(roadblock, {0, kAisle.min.y + 0.3f}, {0, kAisle.max.y - 0.3f});
    shop[AreaId::Sofa].Removes(roadblock.Root());

    constexpr float kWindowWidth = 3.2f;
    const Vec3 window{kEast, 0, kWindow.z};
    AddLowWall(wing, {kEast, 0}, kDonutWing.max, kDonutPaint, window, kWindowWidth);
    AddInfill(premises, shop[AreaId::DriveThru], window, kWindowWidth);
    // This belongs to the wing and not to the infill, so it stays when the drive-thru removes the
    // infill, and the window never turns into a way through.
    wing.Block({{kEast - 0.2f, window.z - kWindowWidth / 2}, {kEast + 0.2f, window.z + kWindowWidth / 2}});
}

void DecorateBackWall(const Zone& wing) {
    // Baked once and put up four times, so the windows share one mesh.
    const MeshPtr window = Bake(models::WallWindow(kTeal));
    for (const float x : {5.4f, 15.0f, 24.0f, 30.0f}) wing.Put(window, {x, 2.7f, kNorth});
    wing.Put(Bake(models::NamePlate(kBerry, kWhite, "BRUMVALE", 1)), {10.2f, 3.25f, kNorth - 0.05f});
    AddRoofSign(wing, Shared(models::DonutSign), 2.5f);
    wing.Put(Shared(models::WallClock), {17.6f, 3.1f, kNorth});
    wing.Put(Shared(models::Poster, 0), {2.9f, 2.7f, kNorth});
    wing.Put(Shared(models::Poster, 2), {26.4f, 2.7f, kNorth});
    for (const float x : {1.8f, 20.2f, 27.1f}) wing.Put(Shared(models::Bunting), {x, 3.95f, kNorth});
}

void Furnish(const Zone& wing) {
    wing.PutSolid(Shared(models::Fridge), {1.2f, 0, 24.3f}, {1.4f, 1.2f});
    wing.PutSolid(Shared(models::Shelves), {18.7f, 0, 24.6f}, {2.2f, 0.8f});
    wing.PutSolid(Shared(models::FlourSacks), {20.8f, 0, 24.3f}, {1.7f, 1.2f});
    wing.PutSolid(Shared(models::Shelves), {28.2f, 0, 24.6f}, {2.2f, 0.8f});
    wing.PutSolid(Shared(models::FlourSacks), {30.7f, 0, 24.3f}, {1.7f, 1.2f});

    wing.PutSolid(Shared(models::Jukebox), {31.3f, 0, 4}, {1.4f, 0.9f}, 90);
    wing.PutSolid(Shared(models::GumballMachine), {31.2f, 0, 5.6f}, Vec2(0.8f), 60);
    wing.PutSolid(Shared(models::GumballMachine), {7.3f, 0, 0.8f}, Vec2(0.8f), 30);
    wing.Put(Shared(models::Balloons), {31.4f, 0, 2.6f});
    int kind = 0;
    for (const Vec2& at : {Vec2(0.8f, 9.4f), Vec2(31.2f, 0.9f), Vec2(13.9f, 0.8f), Vec2(31.2f, 15.4f)}) {
        // The counter alternates between the two kinds of plant, 0, 1, 0, 1, in the order of the
        // list.
        wing.PutSolid(Shared(models::PottedPlant, kind++ % 2), {at.x, 0, at.y}, Vec2(0.8f));
    }
}

}  // namespace

void BuildDonutWing(const Shop& shop, Object& premises) {
    const Zone wing(premises, "Donut wing");
    AddFloors(wing);
    AddBackWall(wing, kDonutWing, kDonutPaint);
    AddSouthWall(wing);
    AddSideWalls(shop, premises, wing);
    DecorateBackWall(wing);
    Furnish(wing);
}

}  // namespace brumvale
