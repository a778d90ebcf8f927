/*
 * Holds the list of purchase areas and derives from it the lists of stations and money piles.
 * `Listed` writes the entries down, `Checked` proves their order and completes the tables'
 * stations, and `Areas` keeps the result for the rest of the run. `Of` finds an area by using its
 * `AreaId` as an index, which works only because of that check. `Stations` and `Piles` read the
 * same list, so a new table brings its station and pile along without further edits.
 */
#include "content/shop/Registry.h"

#include <fmt/format.h>
#include <stdexcept>

#include "content/shop/Floorplan.h"

namespace brumvale::registry {
namespace {

using namespace floorplan;
using models::TableSet;

/// The pad lies at `pad` on the floor, wherever the area's origin is.
AreaEntry PaidAt(AreaEntry area, const Vec3& pad) {
    // A pad is stored relative to its area's origin. The toilets' centre is (-26.5, 19.5) and
    // their pad lies at (-17.5, 12.25), so the stored offset is (9, -7.25).
    area.pad = pad - area.origin;
    return area;
}

// The entries have to stand in the order of `AreaId`. A new area needs its enumerator, its entry
// at the same place here, and a `kAreaCount` that includes it; `Checked` throws if one of these is
// forgotten.
std::vector<AreaEntry> Listed() {
    using enum AreaId;
    // A table's pile and station take its name.
    const auto table = [](TableSet set) {
        // `set` is captured by value because the inner lambda outlives the call that made it. The
        // area that builds the station is not given here, since `Checked` fills it in from the
        // entry itself.
        return [set](std::string_view name, AreaId stationRevealedBy) {
            return TableEntry{set, name, {name, {}, stationRevealedBy}};
        };
    };
    // The second argument is the area that reveals the table's station, often a later one:
    // `TableA` is built early, but its station waits for `TableC`. A table that names its own
    // area, as `BigTableB` does, has its station revealed by the area that builds it.
    const auto small = table(TableSet::Small), big = table(TableSet::Big), pizza = table(TableSet::Pizza);
    return {
        {MainGate, "main_gate", "🚪", "Create a door", kMainGate, kPadBeforeDoor},
        {TableA, "table_a", "🪑", "Create The Table", kTableA, {}, small("table_a", TableC)},
        {MachineA, "machine_a", "🍩", "Create a donut machine", kDonutMachines[0], kPadInFront},
        {DonutCounter, "donut_counter", "🛎", "Create a counter", kDonutCounter, kPadBehind},
        // It appears with the counter, when the first sale is what matters: an empty line names that step.
        {TableB, "table_b", "🪑", "", kTableB, {}, small("table_b", Office)},
        {TableC, "table_c", "🪑", "Create another table", kTableC, {}, small("table_c", MachineB)},
        {HrDesk, "hr_desk", "👥", "Open the HR room", kHrRoom.Centre()},
        {TableD, "table_d", "🪑", "Create another table", kTableD, {}, small("table_d", BigTableA)},
        {Office, "office", "💼", "Open your office", kOffice.Centre()},
        {MachineB, "machine_b", "🍩", "Create a second machine", kDonutMachines[1], kPadInFront},
        {BigTableA, "big_table_a", "🍽", "Create a big table", kBigTableA, {}, big("big_table_a", Sofa)},
        {SkinRoom, "skin_room", "👕", "Open the dressing room", kSkinRoom.Centre()},
        {DriveThru, "drive_thru", "🚗", "Open the drive-thru", kPackingTable, kPadInFront},
        {Sofa, "sofa", "🛋", "Create a sofa", kSofa, {}, table(TableSet::Sofa)("sofa", Toilets)},
        PaidAt({Toilets, "toilets", "🚻", "Open the toilets", kToilets.Centre()}, kToiletsPad),
        {SecondToilet, "second_toilet", "🚽", "Create a second toilet", kToiletStalls[1], kPadBeforeDoor},
        {BigTableB, "big_table_b", "🍽", "Create a big table", kBigTableB, {}, big("big_table_b", BigTableB)},
        {TakeAway, "take_away", "🥡", "Open the take-away", kTakeAwayCounter, kPadBehind},
        // It also brings the level-2 table, which stands in the dining room.
        PaidAt({BackOffice,
                "back_office",
                "📄",
                "Open the back office",
                kBackOffice.Centre(),
                {},
                table(TableSet::Deluxe)("deluxe_table", BackOffice)},
               kHall.Centre()),
        PaidAt({PizzaWing, "pizza_wing", "🍕", "Buy the pizza shop", kPizzaWing.Centre()}, kPizzaWingPad),
        {PizzaTableA,
         "pizza_table_a",
         "🪑",
         "Create a pizza table",
         kPizzaTables[0],
         {},
         pizza("pizza_table_a", PizzaTableB)},
        {PizzaCounter, "pizza_counter", "🛎", "Create the pizza counter", kPizzaCounter, kPadBehind},
        {PizzaTableB,
         "pizza_table_b",
         "🪑",
         "Create a pizza table",
         kPizzaTables[1],
         {},
         pizza("pizza_table_b", PizzaTableC)},
        {PizzaTableC,
         "pizza_table_c",
         "🪑",
         "Create a pizza table",
         kPizzaTables[2],
         {},
         pizza("pizza_table_c", PizzaMachineB)},
        {PizzaMachineB, "pizza_machine_b", "🍕", "Create a second oven", kPizzaMachines[1], kPadInFront},
        {PizzaTableD,
         "pizza_table_d",
         "🪑",
         "Create the last table",
         kPizzaTables[3],
         {},
         pizza("pizza_table_d", PizzaTableD)},
    };
}

/// `AreaId` names the entries by their place, so a misplaced one would give an area another's name and price.
std::vector<AreaEntry> Checked(std::vector<AreaEntry> areas) {
    for (std::size_t place = 0; place < areas.size(); ++place) {
        AreaEntry& area = areas[place];
        // Tested before the id, because an entry past the count can still carry the number of its
        // place and would pass the next test.
        if (place >= static_cast<std::size_t>(kAreaCount)) {
            throw std::logic_error(
                fmt::format("Areas() lists \"{}\" after the last area that kAreaCount counts: "
                            "let kAreaCount in AreaId.h count to the last AreaId",
                            area.name));
        }
        // If `TableA` and `MachineA` were swapped, place 1 would hold id 2 and the check would
        // stop there.
        if (static_cast<std::size_t>(area.id) != place) {
            throw std::logic_error(
                fmt::format("Areas() lists \"{}\", AreaId number {}, at place {} of the chain: "
                            "list the entries in the order of AreaId",
                            area.name, static_cast<int>(area.id), place));
        }
        // Written through the reference into the list itself, so a table's station cannot name a
        // different builder from the area that holds it.
        if (area.table) area.table->station.builtBy = area.id;
    }
    // Only a list that is cut short at its end gets here, as a gap further up shifts the later
    // entries and fails the order test. The entries present are numbered from 0 without a break,
    // so the size is the first missing id.
    if (areas.size() < static_cast<std::size_t>(kAreaCount)) {
        throw std::logic_error(
            fmt::format("AreaId number {} has no entry in Areas(): add its entry at its place", areas.size()));
    }
    return areas;
}

}  // namespace

const std::vector<AreaEntry>& Areas() {
    // Built and checked on the first call, and the same list is returned from then on, so
    // references into it stay valid. If the check throws, nothing is kept and the next call tries
    // again.
    static const std::vector<AreaEntry> areas = Checked(Listed());
    return areas;
}

const AreaEntry& Of(AreaId id) {
    // An id outside the list, such as `kAreaCount` cast to an `AreaId`, makes `at` throw instead
    // of reading past the end.
    return Areas().at(static_cast<std::size_t>(id));
}

// Makes a new list on each call, so callers may change theirs freely. The tables' stations come
// first, in the order of the areas, then the machines' and last the three single ones.
std::vector<StationEntry> Stations() {
    std::vector<StationEntry> stations;
    for (const AreaEntry& area : Areas())
        if (area.table) stations.push_back(area.table->station);
    stations.insert(stations.end(), std::begin(kDonutMachineStations), std::end(kDonutMachineStations));
    stations.push_back(kGrandMachineStation);
    stations.insert(stations.end(), std::begin(kPizzaMachineStations), std::end(kPizzaMachineStations));
    for (const StationEntry& station : {kCounterStation, kPackingTableStation, kWindowStation})
        stations.push_back(station);
    return stations;
}

// Gives the names of the piles' tables in the tuning. The fixed ones are the constants that
// builders pass to `AddMoneyPile`, as `BuildGuidance` does with `kFirstCash`, so a name is spelled
// in one place only.
std::vector<std::string_view> Piles() {
    std::vector<std::string_view> piles{piles::kFirstCash,    piles::kDonutCounter, piles::kTakeAway,
                                        piles::kPizzaCounter, piles::kToilets,      piles::kDriveThru};
    // A table's pile has the name given in its entry, so two tables with one name would put it in
    // the list twice; nothing here removes duplicates.
    for (const AreaEntry& area : Areas())
        if (area.table) piles.push_back(area.table->pile);
    return piles;
}

}  // namespace brumvale::registry
