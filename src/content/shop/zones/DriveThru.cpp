/*
 * Furnishes the drive-thru's packing table and window and lays the road past them. The table gets
 * a pan spot, a packing operation that reads that pan, and a pick-up spot tied to the operation;
 * the window gets a box tray, a seller's spot and a pile of money. The window is made before the
 * road, because the road's builder fills the window manager's lists of queue points and cars.
 */
#include "content/shop/zones/DriveThru.h"

#include "content/animations/Works.h"
#include "content/kit/Show.h"
#include "content/models/Counters.h"
#include "content/models/Items.h"
#include "content/shop/Floorplan.h"
#include "content/shop/Props.h"
#include "content/shop/Registry.h"
#include "content/shop/Shop.h"
#include "content/shop/zones/Counters.h"
#include "content/shop/zones/DriveThruRoad.h"
#include "engine/animation/Animator.h"
#include "game/core/GameManager.h"
#include "game/customers/drivethru/BoxJump.h"
#include "game/customers/drivethru/BoxStackCounter.h"
#include "game/customers/drivethru/DrivThruBoxOperation.h"
#include "game/customers/drivethru/DrivThruBoxPickup.h"
#include "game/customers/drivethru/DriveThruManager.h"
#include "game/floor/MoneyStockPile.h"
#include "game/floor/kitchen/DonutStackCounter.h"

namespace brumvale {
namespace {

using namespace floorplan;

/// The window's front faces the road.
constexpr float kWindowYaw = 270;
const Vec3 kAtWindowTill{-1.4f, 0, -0.6f};
const Vec3 kBillsFrom{-1.3f, 1.2f, -1.4f};

// The child's rotation cancels the box's own, so the mesh shows as modelled while the box lies,
// and tips over when the box is given another rotation.
void BuildBox(Object& box) {
    box.SetLocalRotation(LyingBox());
    Show(box, Shared(models::DonutBox)).SetLocalRotation(glm::inverse(LyingBox()));
}

DrivThruBoxOperation& AddPacking(const Shop& shop, Object& table) {
    AddSolid(table, models::kPackingTableSize);
    // Spots are given as places on the floor; subtracting the table's place makes them local to
    // it. This holds while the table's object is not turned.
    auto& pan =
        AddWorkSpot(table, "Packing pan", kPackingSpot - kPackingTable, kPackingSpotSize, "🍩").Add<DonutStackCounter>();
    pan.panTransform = table.AddChild("Pan", models::kPackingPan);

    auto& packing = table.Add<DrivThruBoxOperation>();
    packing._donutStackCounter = pan;
    packing.maxCapacity = ReadTuning("stations").Int("packing.default_limit", 1, 50);
    packing.packing_animator = animations::AddFoldingBox(table, models::kPackingBox);
    packing.packing_animator->Owner().SetActive(false);
    for (const Vec3& slot : animations::kBoxSlots)
        packing.DropPos.emplace_back(table.AddChild("Slot", models::kPackingBox + slot));
    packing.BoxObj = {"Box", BuildBox};
    packing.InstantiatePos = table.AddChild("New box", models::kPackingBox);
    packing.BoxStackPos = table.AddChild("Boxes", models::kPackingStack);

    auto& pickUp = AddWorkSpot(table, "Box pick-up", kBoxPickUpSpot - kPackingTable, kPackingSpotSize, "📦")
                       .Add<DrivThruBoxPickup>();
    pickUp._drivThruBoxOperation = packing;
    shop.game.driveThruDonutBoxStack = packing;
    shop.game.drivThruBoxPickup = pickUp;
    return packing;
}

DriveThruManager& AddWindow(const Shop& shop, Object& object) {
    // The window's model is turned, its object is not. At a yaw of 270 the model's width runs
    // along z, so x and z swap here, and the tray's place is turned by hand below.
    AddSolid(object, {models::kWindowSize.z, models::kWindowSize.y, models::kWindowSize.x});
    const Vec3 trayAt = Yaw(kWindowYaw) * models::kWindowTray;
    auto& tray =
        AddWorkSpot(object, "Window tray", kWindowTraySpot - kWindow, kWindowTraySize, "📦").Add<BoxStackCounter>();
    tray.panTransform = object.AddChild("Tray", trayAt, LyingBox());

    // The seller's yaw is 270 - 180 = 90, half a turn from that of the window's model.
    auto& window = AddSellerSpot(object, kAtWindowTill, kWindowYaw - 180).Add<DriveThruManager>();
    AddServeRing(window);
    window.boxStackCounter = tray;
    // The bills come from the window's side of the pile: from the window itself they would hop over the name on its
    // awning.
    window._moneyStockPile =
        AddMoneyPile(shop, object, registry::piles::kDriveThru, kDriveThruPile - kWindow, kBillsFrom);
    return window;
}

}  // namespace

DriveThru BuildDriveThru(const Shop& shop) {
    const Area& area = shop[AreaId::DriveThru];
    Object& windowObject = shop.world.AddChild("Drive-thru window", kWindow);
    area.Builds(windowObject);
    DriveThruManager& window = AddWindow(shop, windowObject);
    area.Reveals(BuildDriveThruRoad(shop.world, window));

    // The packing table stands on the area's own surface, so unlike the window it needs no object
    // registered through Builds.
    return {Show(area.surface, Shared(models::PackingTable, -1)), AddPacking(shop, area.surface),
            Show(windowObject, Shared(models::WindowCounter, -1), {}, kWindowYaw), window};
}

}  // namespace brumvale
