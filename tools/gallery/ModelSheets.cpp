/*
 * Fills the gallery's sheets of things: items, machines, counters, tables, rooms and the street. A
 * sheet holds exhibits, which are callbacks that build on the stand they are given, so filling a
 * sheet puts nothing on a stand yet. Models that go through Add are baked while the sheet is
 * filled; the others are made inside their callbacks.
 */
#include "Sheets.h"
#include "content/animations/Works.h"
#include "content/kit/Palette.h"
#include "content/kit/Show.h"
#include "content/models/Counters.h"
#include "content/models/Decor.h"
#include "content/models/Fixtures.h"
#include "content/models/Items.h"
#include "content/models/Machines.h"
#include "content/models/Office.h"
#include "content/models/Street.h"
#include "content/models/Tables.h"
#include "content/models/Vehicles.h"

namespace brumvale {
using namespace models;
using namespace animations;
namespace {

void Add(Sheet& sheet, std::initializer_list<Model> models, Vec3 at = {}, float yaw = 0) {
    for (const Model& model : models) {
        // The callback runs after this function has returned, so it keeps the mesh, the place and
        // the turn by value. Baking happens here, once for each exhibit.
        sheet.exhibits.push_back([=, mesh = Bake(model)](Object& stand) { Show(stand, mesh, at, yaw); });
    }
}

// Both ends are included: 0 to 2 makes three exhibits. That is why callers with a count pass one
// less.
void AddKinds(Sheet& sheet, Model (*build)(int), int first, int last) {
    for (int kind = first; kind <= last; ++kind) Add(sheet, {build(kind)});
}

Sheet Items() {
    Sheet sheet{"items", 6, 1.9f};
    AddKinds(sheet, Donut, 0, kDonutGlazes - 1);
    AddKinds(sheet, Pizza, 0, kPizzaKinds - 1);
    Add(sheet, {Bill(), Trash(), DonutBox(), TissueRoll(), Paper(), Tray(), GuideArrow(), FloorArrow()});
    sheet.exhibits.push_back(AddDonutParcel);
    sheet.exhibits.push_back(AddPizzaParcel);
    // The parcels again, this time with what the functions return enabled; the two exhibits before
    // show them just as they are added.
    sheet.exhibits.push_back([](Object& stand) { AddDonutParcel(stand).SetEnabled(true); });
    sheet.exhibits.push_back([](Object& stand) { AddPizzaParcel(stand).SetEnabled(true); });
    sheet.exhibits.push_back([](Object& stand) { AddFoldingBox(stand, {}); });
    return sheet;
}

Sheet Machines() {
    Sheet sheet{"machines", 4, 4.6f};
    // Three machines in four models each, -1 to 2, make twelve exhibits. `build` is a function
    // pointer, so comparing it with a name tells which machine is on the stand.
    for (const auto build : {DonutMachine, GrandDonutMachine, PizzaOven}) {
        for (int model = -1; model <= 2; ++model) {
            sheet.exhibits.push_back([=](Object& stand) {
                Show(stand, Shared(build, model));
                // A sample of what the machine makes, put where its output goes: a pizza for the
                // oven, a donut for the other two.
                Show(stand, build == PizzaOven ? Shared(Pizza, 1) : Shared(Donut, 0), kMachineOutput);
                if (build == GrandDonutMachine) Show(stand, Shared(MachinePlinth));
                if (build == PizzaOven) {
                    AddOvenWorks(stand);
                } else {
                    AddDonutWorks(stand);
                }
            });
        }
    }
    return sheet;
}

Sheet Counters() {
    Sheet sheet{"counters", 4, 5.4f};
    for (const auto build : {DonutCounter, PackingTable, WindowCounter}) AddKinds(sheet, build, -1, 2);
    Add(sheet, {PizzaCounter(), TakeAwayCounter(), PlainTable()});
    // The same model as the last WindowCounter above, seen from another side.
    Add(sheet, {WindowCounter(2)}, {}, 270);
    return sheet;
}

Sheet Tables() {
    Sheet sheet{"tables", 5, 4.6f};
    // The model is the outer loop, so the five sets of one model stand together before the next
    // model begins: twenty exhibits in all.
    for (int model = -1; model <= 2; ++model) {
        for (const auto set : {TableSet::Small, TableSet::Deluxe, TableSet::Pizza, TableSet::Big, TableSet::Sofa}) {
            Add(sheet, {TableWithChairs(set, model)});
        }
    }
    return sheet;
}

Sheet Rooms() {
    Sheet sheet{"rooms", 7, 3.5f};
    // The bin and the toilet each come twice, the second time with a turn applied after the lid is
    // added. The order matters, as each call works on the model built so far.
    Add(sheet, {Bin().Add(BinLid(), kBinHinge),
                Bin().Add(BinLid(), kBinHinge).Turn(0, 0, 63),
                Toilet().Add(ToiletLid(), kToiletHinge),
                Toilet().Add(ToiletLid(), kToiletHinge).Turn(kToiletLidOpen.x),
                StallWall(),
                Sink(),
                RollDispenser(),
                HrDesk(),
                OfficeDesk(),
                WorkDesk(),
                PaperTable(),
                FilingCabinet(),
                SkinStand(),
                StandingMirror(),
                ClothesRack(),
                Vault(),
                Fridge(),
                Shelves(),
                FlourSacks(),
                Crates(),
                MenuBoard(),
                Jukebox(),
                GumballMachine(),
                Balloons()});
    AddKinds(sheet, PottedPlant, 0, 2);
    // These are shown off the ground, moved by kUp from the stand's origin.
    Add(sheet, {WallWindow(palette::kPink), Poster(0), Poster(1), Poster(2), WallClock(), Bunting()}, kUp);
    return sheet;
}

Sheet Street() {
    Sheet sheet{"street", 7, 4.5f};
    Add(sheet, {DonutSign(), PizzaSign(), StreetLamp()});
    AddKinds(sheet, Tree, 0, 3);
    Add(sheet, {Bush(0), Bush(1), Flowers(0), Bench(), Hydrant(), Fence(), Barrier(), TrafficCone(), SignBoard()});
    // Cars 0 and 2 are turned half round while cars 1 and 3 below are not, so the sheet shows cars
    // from both ends.
    Add(sheet, {Car(0), Car(2), Scooter()}, {}, 180);
    Add(sheet, {Car(1), Car(3), Skateboard(), Hoverboard()});
    for (const auto kind : {PowerUp::Skateboard, PowerUp::Hoverboard, PowerUp::Capacity, PowerUp::Robot}) {
        Add(sheet, {PowerUpPad(kind).Add(PowerUpIcon(kind), kUp, 180)});
    }
    // The turn is set on the owner of what AddRobot returns, and is relative to its parent.
    sheet.exhibits.push_back([](Object& stand) { AddRobot(stand).Owner().SetLocalRotation(Yaw(180)); });
    return sheet;
}

}  // namespace

// Each call fills all the sheets anew, baking again what goes through Add.
std::vector<Sheet> ModelSheets() {
    return {Items(), Machines(), Counters(), Tables(), Rooms(), Street()};
}

}  // namespace brumvale
