#include "content/shop/zones/Desks.h"

#include "content/animations/Controllers.h"
#include "content/kit/Show.h"
#include "content/models/Decor.h"
#include "content/models/Office.h"
#include "content/models/People.h"
#include "content/shop/Props.h"
#include "content/shop/Shop.h"
#include "engine/animation/Animator.h"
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
const Vec3 kPlant{2.25f, 0, 2.65f};
const Vec3 kCorner{-2.2f, 0, 2.65f};

Object& AddDesk(Object& room, const MeshPtr& model, models::Role clerk) {
    AddSolid(room, {2.6f, 1, models::kDeskSize.x + 0.4f}, kDesk + Vec3{0.7f, 0, -0.2f});
    Object& desk = Show(room, model, kDesk, kFacingWest);
    Object& seat = desk.AddChild("Clerk", models::kDeskSeat, Yaw(180));
    models::AddFigure(seat, clerk);
    seat.Add<Animator>(animations::DeskWorker()).SetBool(AnimParams::Work, true);
    return desk;
}

template <class Trigger>
void Furnish(Object& room, Object& desk, std::string_view emoji, const MeshPtr& cornerPiece) {
    AddSolid(room, {1.2f, 2, 2.4f}, (kCabinet + kPlant) / 2.0f);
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
