#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "content/models/Tables.h"
#include "content/shop/AreaId.h"
#include "engine/core/Math.h"

/// Every purchase area and upgrade station of the shop, once: its name in the tuning files, where it stands and what
/// reveals it. The chain, the tables and the stations are built from here, and the tuning files are held to it.
namespace brumvale::registry {

/// An upgrade station: its entry under `stations` in stations.toml, the area whose purchase builds what it upgrades,
/// and the later one whose purchase reveals it.
struct StationEntry {
    std::string_view name;
    AreaId builtBy;
    AreaId revealedBy;
};

/// The dining table that an area furnishes.
struct TableEntry {
    models::TableSet set;
    /// Its money pile's entry under `piles` in shop.toml.
    std::string_view pile;
    StationEntry station;
};

/// A purchase area.
struct AreaEntry {
    AreaId id;
    /// Its entry under `areas` in shop.toml. It also names the area's object and its analytics event.
    std::string_view name;
    std::string_view emoji;
    /// The HUD's objective while it is for sale. Empty where another step names it.
    std::string_view objective;
    /// The origin of what is built.
    Vec3 origin;
    /// Where the player pays, from `origin`.
    Vec3 pad;
    std::optional<TableEntry> table;
};

/// In the order of the chain, which is that of `AreaId`: each area reveals the next.
const std::vector<AreaEntry>& Areas();
const AreaEntry& Of(AreaId id);

// The other stations. The machines are in the kitchen's order; the grand machine is the level 2 of the last donut
// machine's spot.
inline constexpr StationEntry kDonutMachineStations[] = {{"machine_a", AreaId::MachineA, AreaId::HrDesk},
                                                         {"machine_b", AreaId::MachineB, AreaId::Sofa}};
inline constexpr StationEntry kGrandMachineStation{"grand_machine", AreaId::TakeAway, AreaId::TakeAway};
inline constexpr StationEntry kPizzaMachineStations[] = {
    {"pizza_machine_a", AreaId::PizzaCounter, AreaId::PizzaTableB},
    {"pizza_machine_b", AreaId::PizzaMachineB, AreaId::PizzaTableD}};
inline constexpr StationEntry kCounterStation{"counter", AreaId::DonutCounter, AreaId::TableD};
inline constexpr StationEntry kPackingTableStation{"packing_table", AreaId::DriveThru, AreaId::DriveThru};
inline constexpr StationEntry kWindowStation{"window", AreaId::DriveThru, AreaId::DriveThru};

/// Every station, those of the tables first.
std::vector<StationEntry> Stations();

/// The money piles that are no table's, by their entries under `piles` in shop.toml.
namespace piles {
inline constexpr std::string_view kFirstCash = "first_cash";
inline constexpr std::string_view kDonutCounter = "donut_counter";
inline constexpr std::string_view kTakeAway = "take_away";
inline constexpr std::string_view kPizzaCounter = "pizza_counter";
inline constexpr std::string_view kToilets = "toilets";
inline constexpr std::string_view kDriveThru = "drive_thru";
}  // namespace piles

/// Every money pile, those of the tables last.
std::vector<std::string_view> Piles();

}  // namespace brumvale::registry
