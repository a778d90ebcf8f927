#include "content/shop/zones/DiningTables.h"

#include "content/kit/Show.h"
#include "content/kit/UiKit.h"
#include "content/models/Items.h"
#include "content/shop/Floorplan.h"
#include "content/shop/Props.h"
#include "content/shop/Registry.h"
#include "content/shop/Shop.h"
#include "engine/core/Lists.h"
#include "engine/physics/Collider.h"
#include "game/customers/TableManager.h"
#include "game/floor/MoneyStockPile.h"
#include "game/floor/TrashPickingBehavior.h"
#include "game/floor/TrashProducer.h"

namespace brumvale {
namespace {

using models::TableSet;

/// How much wider than a chair a diner sits, with his arms and back.
constexpr float kAroundSitter = 0.5f;

/// Only the table itself is solid, so that diners can reach their chairs.
void AddTableSolid(Object& object, TableSet set) {
    if (set == TableSet::Big) return AddSolid(object, {2.2f, 1, 2.2f});
    if (set == TableSet::Sofa) {
        object.Add<BoxCollider>(ColliderKind::PlayerBarrier, Vec3{1.1f, 1, 3.7f}, Vec3{1.4f, 0.5f, 0});
        return AddSolid(object, {1.6f, 1, 2.2f});
    }
    object.Add<CapsuleCollider>(ColliderKind::Solid, 0.85f, 1.0f);
}

Handles<Object> AddChairs(Object& object, TableManager& table, TableSet set) {
    for (const models::Seat& seat : models::Seats(set)) {
        table._availableChairs.emplace_back(object.AddChild("Seat", seat.at, Yaw(seat.yaw)));
        if (set == TableSet::Sofa) continue;
        // A tidy chair stands at -90 within its parent.
        Object& place = table.Owner().AddChild("Chair", seat.at, Yaw(seat.yaw + 90));
        table._chairMeshes.emplace_back(Show(place, Shared(models::Chair, set, -1), {}, -90));
        // The player walks round a chair, as the diners sit down on it, and far enough round that he is never drawn
        // inside one who sits there.
        const Vec3 kept = models::kChairSize + Vec3{kAroundSitter, 0, kAroundSitter};
        place.Add<BoxCollider>(ColliderKind::PlayerBarrier, kept, kUp * (kept.y / 2));
    }
    table._totalSeats = Count(table._availableChairs);
    return table._chairMeshes;
}

void AddTrash(TableManager& table) {
    auto& producer = table.Owner().Add<TrashProducer>();
    producer.trashPrefab = {"Trash", [](Object& trash) { Dress(trash, Shared(models::Trash)); }};
    producer.instantiatePoint = table.Owner().AddChild("Trash", kUp * models::kTableHeight);
    table._trashProducer = producer;

    auto& picking = table.Owner().Add<TrashPickingBehavior>();
    picking.trashProducer = producer;
    picking.tableManager = table;
}

/// How much a meal has, over a column of food that has stopped growing.
void AddItemCount(TableManager& table, std::string_view emoji) {
    constexpr float kHeight = models::kTableHeight + 1.1f;
    Object& tag = ui::AddBillboard(table.Owner(), kUp * kHeight, "Meal").Owner();
    ui::AddIcon(tag, ui::At(-50, 0, 64, 64), emoji);
    table.itemCountText = ui::AddOutlinedLabel(tag, ui::At(40, 0, 120, 76), "", 56);
    table.itemCount = tag;
    tag.SetActive(false);
}

DiningTable AddTable(const Shop& shop, AreaId area, const registry::TableEntry& entry) {
    const auto [set, pile, station] = entry;
    const bool deluxe = set == TableSet::Deluxe;
    Object& object = deluxe ? shop.world.AddChild("Deluxe table", floorplan::kDeluxeTable) : shop[area].surface;
    if (deluxe) shop[area].Builds(object);
    AddTableSolid(object, set);

    auto& table = AddVolume(object, "Dining", {}, {4, 3.8f}).Add<TableManager>();
    table.Owner().SetActive(!deluxe);
    table.isPizzaTable = set == TableSet::Pizza;
    table.isSofa = set == TableSet::Sofa;
    table.isSmallTable = set != TableSet::Big && set != TableSet::Sofa;
    table.TableTray = Show(table.Owner(), Shared(models::Tray), kUp * models::kTableHeight);
    // Donuts are put down a step above the stack's point, pizzas right on it.
    table.itemPos = table.Owner().AddChild(
        "Food", kUp * (models::kTableHeight + models::kTrayHeight - (table.isPizzaTable ? 0 : 0.15f)));
    AddItemCount(table, table.isPizzaTable ? "🍕" : "🍩");
    table.moneyStockPile = AddTipPile(shop, object, pile, floorplan::kBesideTable, kUp * models::kTableHeight);
    AddTrash(table);

    Object& model = Show(object, deluxe ? Shared(models::PlainTable) : Shared(models::Table, set, -1));
    return {area, set, object, model, AddChairs(object, table, set), table};
}

}  // namespace

std::vector<DiningTable> BuildDiningTables(const Shop& shop) {
    std::vector<DiningTable> tables;
    for (const registry::AreaEntry& area : registry::Areas())
        if (area.table) tables.push_back(AddTable(shop, area.id, *area.table));
    return tables;
}

}  // namespace brumvale
