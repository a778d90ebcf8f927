#include "content/shop/zones/Desks.h"

#include "content/animations/Controllers.h"
#include "content/kit/Show.h"
#include "content/models/Decor.h"
#include "content/models/Office.h"
#include "content/models/People.h"
#include "content/shop/Props.h"
#include "content/shop/Shop.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/core/AnimParams.h"
#include "game/staff/HRtrigger.h"
#include "game/staff/Officetrigger.h"

namespace brumvale {
namespace {

// From the middle of the room. The desk faces west; its spot is out of the way from the purchase pad to the door.
const Vec3 kDesk{1.05f, 0, -1.6f};
constexpr float kFacingWest = 90;
const Vec3 kBeforeDesk{-0.55f, 0, -1.95f};
const Vec2 kSpotSize{1.7f, 1.5f};
const Vec3 kCabinet{2.3f, 0, 1.4f};
/// What stops the player at the desk, with the clerk's chair behind it.
const Vec3 kDeskBody{2.6f, 1, models::kDeskSize.x + 0.4f};
const Vec3 kDeskAt = kDesk + Vec3{0.7f, 0, -0.2f};
const Vec3 kPlant{2.25f, 0, 2.65f};
const Vec3 kCorner{-2.2f, 0, 2.65f};

Object& AddDesk(Object& room, const MeshPtr& model, models::Role clerk) {
    AddSolid(room, kDeskBody, kDeskAt);
    Object& desk = Show(room, model, kDesk, kFacingWest);
    Object& seat = desk.AddChild("Clerk", models::kDeskSeat, Yaw(180));
    models::AddFigure(seat, clerk);
    seat.Add<Animator>(animations::DeskWorker()).SetBool(AnimParams::Work, true);
    return desk;
}

template <class Trigger>
void Furnish(Object& room, Object& desk, std::string_view emoji, const MeshPtr& cornerPiece) {
    const Vec3 cabinetSize{1.2f, 2, 2.4f};
    const Vec3 cabinetAt = (kCabinet + kPlant) / 2.0f;
    AddSolid(room, cabinetSize, cabinetAt);
    // Between the desk's back and the cabinet, against the wall, the player would stand hidden and pinned.
    const float deskBack = kDeskAt.z + kDeskBody.z / 2, cabinetFront = cabinetAt.z - cabinetSize.z / 2;
    const float west = cabinetAt.x - cabinetSize.x / 2, east = kDeskAt.x + kDeskBody.x / 2;
    const Vec3 nook{east - west, 1, cabinetFront - deskBack};
    room.Add<BoxCollider>(ColliderKind::PlayerBarrier, nook,
                          Vec3{(west + east) / 2, nook.y / 2, (deskBack + cabinetFront) / 2});
    AddSolid(room, {0.9f, 2, 0.9f}, kCorner);
    Object& spot = AddWorkSpot(room, "Desk", kBeforeDesk, kSpotSize, emoji);
    spot.Add<Trigger>().objectsToPopUp = {desk, Show(room, Shared(models::FilingCabinet), kCabinet, kFacingWest),
                                          Show(room, Shared(models::PottedPlant, 0), kPlant),
                                          Show(room, cornerPiece, kCorner)};
}

}  // namespace

void BuildDesks(const Shop& shop) {
    Object& hr = shop[AreaId::HrDesk].surface;
    Furnish<HRtrigger>(hr, AddDesk(hr, Shared(models::HrDesk), models::Role::Clerk), "👥",
                       Shared(models::GumballMachine));
    Object& office = shop[AreaId::Office].surface;
    Furnish<Officetrigger>(office, AddDesk(office, Shared(models::OfficeDesk), models::Role::DeskWorker), "💼",
                           Shared(models::PottedPlant, 1));
}

}  // namespace brumvale
