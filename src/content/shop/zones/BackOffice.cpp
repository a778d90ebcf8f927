/*
 * Builds the back office: two paper tables, a working desk, a second desk for sale, the clerk, and
 * the visit that ties them to the player. BuildBackOffice makes the screen first, because its
 * dollar label is shared by the desk for sale, the clerk and his pickup volume. The furniture and
 * the clerk belong to the room object, while the doorway barrier and the camera hang on a separate
 * visit volume. Camera, screen and barrier start inactive and are handed to BackOfficeVisit as one
 * list, and the screen's leave button calls its Leave.
 */
#include "content/shop/zones/BackOffice.h"

#include "content/animations/Controllers.h"
#include "content/animations/Works.h"
#include "content/kit/Show.h"
#include "content/kit/UiKit.h"
#include "content/models/Items.h"
#include "content/models/Office.h"
#include "content/models/People.h"
#include "content/models/Trim.h"
#include "content/screens/BackOfficeScreen.h"
#include "content/shop/Floorplan.h"
#include "content/shop/Props.h"
#include "content/shop/PurchasePad.h"
#include "content/shop/Shop.h"
#include "content/shop/people/Player.h"
#include "engine/camera/CameraRig.h"
#include "engine/physics/ThirdPersonController.h"
#include "engine/tween/Tween.h"
#include "game/core/Tags.h"
#include "game/floor/desk/BackOfficeVisit.h"
#include "game/floor/desk/DollarPickup.h"
#include "game/floor/desk/PaperPrinter.h"
#include "game/floor/desk/PlayerManager.h"
#include "game/floor/desk/UnlockDesk.h"
#include "game/floor/desk/workDesk.h"

namespace brumvale {
namespace {

using floorplan::kBackOffice;
using floorplan::kBackOfficeDoor;

// From the middle of the room.
const Vec3 kFirstDesk{-3.2f, 0, -0.9f}, kSecondDesk{3.2f, 0, -0.9f};
// An offset from a desk, not from the middle of the room. The dollar spots use it in full and the
// purchase pad uses half of it.
const Vec3 kBeforeDesk{0, 0, -2.2f};

/// Makes `object` something that the clerk bumps into, notices ahead of him, and steps up to.
void MakeFurniture(Object& object, std::string_view tag, const Vec3& size, const Vec3& centre) {
    object.SetTag(tag);
    // Only this solid box is on the furniture layer; the trigger below is not.
    object.Add<BoxCollider>(ColliderKind::Solid, size, centre).layer = PlayerManager::kFurnitureLayer;
    // The trigger is 1.4 wider and deeper than the body, so it reaches 0.7 beyond each side and is
    // entered before the body is touched. Its height is the same.
    object.Add<BoxCollider>(ColliderKind::Trigger, size + Vec3(1.4f, 0, 1.4f), centre);
}

/// As thick as the step of the stack on a desk.
Model Ream() {
    return Model().Add(models::Paper()).Scale({1, 1.85f, 1});
}

void AddPaperTable(Object& room, const Vec3& at, const TuningFile& tuning) {
    Object& table = room.AddChild("Paper table", at);
    Show(table, Shared(models::PaperTable));
    // The table's origin is on the floor, so the boxes are raised by half their height to stand on
    // it.
    MakeFurniture(table, Tags::PaperTable, models::kDeskSize, kUp * (models::kDeskSize.y / 2));
    auto& printer = table.Add<PaperPrinter>();
    printer.paper = {"Paper", [](Object& paper) { Dress(paper, Shared(Ream)); }};
    printer.stack = models::kPaperStack;
    printer.paperHeight = models::kPaperHeight;
    printer.capacity = tuning.Int("papers_on_table", 2, 40);
    printer.secondsPerPaper = tuning.Float("seconds_per_paper", 0.1f, 60);
}

/// Oversized: a desk scales its props down to the size of a bill.
Model Bundle() {
    Model bills;
    bills.Add(models::Bill()).Repeat(3, kUp * models::kBillSize.y);
    return Model().Add(bills).Scale({2.5f, 2.5f, 2});
}

void BuildDollar(Object& dollar) {
    Dress(dollar, Shared(Bundle), materials::kMatt).SetTag(Tags::Dollar);
    dollar.SetLocalScale(0.1f);
    // It reaches down to the floor, so that the upper rows can be collected too.
    dollar.Add<BoxCollider>(ColliderKind::Body, Vec3(2, 100, 1));
}

// The yaw comes from a default CameraRig and is baked into the mesh, so a camera that turns later
// does not turn the sign.
Model EmptySign() {
    return Model().Add(models::NamePlate(palette::kRed, palette::kWhite, "NO PAPER", 0.5f)).Turn(35, CameraRig{}.yaw);
}

Object& AddDesk(Object& room, const Vec3& at) {
    Object& place = room.AddChild("Desk", at);
    Show(place, Shared(models::WorkDesk));
    Object& worker = place.AddChild("Worker", models::kDeskSeat, Yaw(180));
    models::AddFigure(worker, models::Role::DeskWorker);

    const Vec3 size = models::kDeskSize;
    Object& top = place.AddChild("Top", kUp * size.y);
    // "Top" sits at the height of the desk, so the box is lowered by half of that height to reach
    // the floor. It is also 1 deeper and shifted by 0.5: for a desk of depth d, the side towards
    // the dollar spots stays at -d/2, while the far side moves out to d/2 + 1.
    MakeFurniture(top, Tags::WorkDesk, size + kForward, {0, -size.y / 2, 0.5f});
    auto& desk = top.Add<workDesk>();
    desk.female_anim = worker.Add<Animator>(animations::DeskWorker());
    desk.Dollar = {"Dollar", BuildDollar};
    desk.DollarPlace = place.AddChild("Dollar spots", kBeforeDesk);
    // Makes six spots, row by row: three at z 0, then three at z -0.55. Their order as children
    // follows from the nesting of these loops.
    for (const float z : {0.0f, -0.55f}) {
        for (const float x : {-0.9f, 0.0f, 0.9f}) desk.DollarPlace->AddChild("Spot", {x, 0, z});
    }
    Show(place, Shared(EmptySign), models::kDeskSeat + kUp * 2.9f).Add<Animator>(animations::Bounce());
    return place;
}

void AddDeskForSale(Object& room, const Vec3& at, int price, Text& counter) {
    Object& desk = AddDesk(room, at);
    // The desk is built complete and then hidden, so that buying it only has to switch it on.
    desk.SetActive(false);

    // Half the offset puts the pad for the second desk at z -0.9 - 1.1 = -2.0, between the desk
    // and its dollar spots.
    const PadMark mark = AddPad(room, "Desk for sale", at + kBeforeDesk / 2.0f, "🖥", "🪙");
    auto& unlock = mark.pad.Add<UnlockDesk>();
    unlock.unlockProgressObj = mark.pad;
    unlock.progressBar = mark.filler;
    unlock.dollarAmount = mark.price;
    unlock.MoneyCounter = counter;
    unlock.deskPrice = price;
    // `desk` is itself a reference, so the lambda refers to the scene object and not to a local of
    // this function. The confetti is created now, when the lambda is made, and not at the moment
    // of purchase.
    unlock.unlocked.Subscribe([&desk, &confetti = AddConfetti(room, at)] {
        SetActive({desk, confetti}, true);
        // Shrunk first, so that the tween has something to grow from; it ends at the full scale of
        // 1.
        desk.SetLocalScale(0.1f);
        Tween::Scale(desk, 1.0f, 1).Eased(Ease::OutElastic);
    });
}

PlayerManager& AddClerk(Object& room, float speed, Text& counter) {
    Object& character = room.AddChild("Clerk", {0, 0, 0.5f}, Yaw(200));
    character.SetTag(Tags::Player);
    models::AddFigure(character, models::Role::Clerk);
    character.Add<Animator>(animations::Clerk());
    character.Add<CharacterController>(0.45f, 2.3f);

    auto& clerk = character.Add<PlayerManager>();
    clerk.SetEnabled(false);
    clerk.paperPlace = character.AddChild("Hands", models::kCarryAnchor - kUp * models::kPaperHeight);
    clerk.playerSpeed = speed;
    clerk.MoneyCounter = counter;
    // The pickup volume is a child of the clerk, so it moves with him.
    AddVolume(character, "Reach", {}, {1.5f, 1.5f}).Add<DollarPickup>().MoneyCounter = counter;
    return clerk;
}

}  // namespace

void BuildBackOffice(const Shop& shop, const Player& player) {
    const TuningFile tuning = ReadTuning("back_office");
    const BackOfficeScreen screen = BuildBackOfficeScreen(shop.screens);
    Object& room = shop.world.AddChild("Back office", kBackOffice.Centre());
    shop[AreaId::BackOffice].Builds(room);

    for (const float x : {-3.6f, 3.6f}) AddPaperTable(room, {x, 0, 4.3f}, tuning);
    AddDesk(room, kFirstDesk);
    AddDeskForSale(room, kSecondDesk, tuning.Int("desk_price", 1), screen.dollars);
    PlayerManager& clerk = AddClerk(room, tuning.Float("clerk_speed", 1, 20), screen.dollars);

    // These must keep their size while the furniture springs up, or the volume would reach into the hall.
    Object& volume = AddVolume(shop.world, "Back office visit", kBackOffice.Centre(), kBackOffice.Size() - Vec2(0, 3));
    shop[AreaId::BackOffice].Reveals(volume);
    // The volume stands at the centre of the room, so that centre is subtracted to make the door's
    // position local. Raising it by 1, half the barrier's height of 2, puts the barrier's foot at
    // the level of the door point.
    Object& barrier = volume.AddChild("Doorway", kBackOfficeDoor - kBackOffice.Centre() + kUp);
    barrier.Add<BoxCollider>(ColliderKind::PlayerBarrier, Vec3(floorplan::kDoorWidth, 2, 0.4f));
    VirtualCamera& camera =
        AddCamera(volume, "Camera", {}, {.yaw = 20, .distance = 34, .damping = 0.4f, .priority = 25});
    camera.follow = clerk.Owner();

    auto& visit = volume.Add<BackOfficeVisit>();
    visit.player = player.movement;
    visit.clerk = clerk;
    visit.duringVisit = {camera.Owner(), screen.root, barrier};
    visit.wayOut = floorplan::kHall.Centre();
    // Done once the list is complete, so that everything in it starts switched off. A barrier left
    // active would keep the player from coming in through the doorway.
    SetActive(visit.duringVisit, false);
    screen.leave.onClick.Subscribe(visit, &BackOfficeVisit::Leave);
}

}  // namespace brumvale
