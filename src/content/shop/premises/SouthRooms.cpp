#include "content/models/Street.h"
#include "content/models/Trim.h"
#include "content/shop/Props.h"
#include "content/shop/Shop.h"
#include "content/shop/premises/Doors.h"
#include "content/shop/premises/Floors.h"
#include "content/shop/premises/Walls.h"
#include "content/shop/premises/Zones.h"

namespace brumvale {
namespace {

using namespace palette;
using namespace floorplan;

/// The name on the front of a room: how far east of the middle of the wall it stands, and its letters' height.
struct NameOnFront {
    float east = 0;
    float height = 0.7f;
};

/// The rooms are bought from west to east, so each brings its east wall, and only the first a west wall.
void AddRoom(Object& premises, const Area& area, const Plot& plot, const std::string& name, const Paint& paint,
             const Model& floor, NameOnFront plate = {}) {
    const Vec2 southEast{plot.max.x, plot.min.y}, northWest{plot.min.x, plot.max.y};
    const bool first = plot.min == kHrRoom.min;

    const Zone lot = AddLot(premises, area, plot);
    AddFence(lot, plot.min, southEast);
    AddFence(lot, southEast, plot.max);
    if (first) AddFence(lot, plot.min, northWest);
    AddSupplies(lot, {southEast + Vec2(-1.5f, 1)});
    lot.PutSolid(Shared(models::TrafficCone), {plot.min.x + 0.8f, 0, plot.min.y + 0.9f}, Vec2(0.5f));

    const Room room(premises, name, area, plot);
    room.Lay(floor);
    AddLowWall(room, plot.min, southEast, paint);
    AddLowWall(room, southEast, plot.max, paint);
    AddPost(room, southEast, paint);
    if (first) {
        AddLowWall(room, plot.min, northWest, paint);
        AddPost(room, plot.min, paint);
    }
    AddHingedDoors(room, {plot.Centre().x, 0, plot.max.y}, paint.wall);
    // The way out is marked, for from inside the doorway is hard to make out behind the wall.
    constexpr float kMatDepth = 1.4f;
    const Vec3 mat{plot.Centre().x, 0, plot.max.y - kMatDepth / 2 - 0.1f};
    MarkSpot(room.Root().AddChild("Way out", mat), {kDoorWidth, kMatDepth}, "🚪");
    room.Put(Bake(models::NamePlate(paint.skirting, kWhite, name, plate.height)),
             {plot.Centre().x + plate.east, 0.5f, plot.min.y - 0.32f});
}

}  // namespace

void BuildSouthRooms(const Shop& shop, Object& premises) {
    AddRoom(premises, shop[AreaId::HrDesk], kHrRoom, "HR", {Rgb(0xffc27a), kTerracotta, kCream},
            Courses(kHrRoom, Rgb(0xe6b47e), {2.4f, 0.5f}, 0.25f));
    AddRoom(premises, shop[AreaId::Office], kOffice, "OFFICE", {Rgb(0x8fc2ff), kNavy, kCream},
            Tiles(kOffice, Rgb(0xb4cdf2), Rgb(0xc4d9f7), 1));
    AddRoom(premises, shop[AreaId::SkinRoom], kSkinRoom, "STYLE", {kLilac, kPurple, kCream},
            InlaidTiles(kSkinRoom, Rgb(0xf3e9ff), Rgb(0xe0cfff), kGold, 1),
            // Clear of the dressing room's close-up, where the screen's edge would cut it.
            {.east = -1.5f, .height = 0.5f});
}

}  // namespace brumvale
