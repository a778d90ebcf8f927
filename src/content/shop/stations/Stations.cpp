/*
 * Attaches upgrade stations to the dining tables, kitchen machines, donut counter and drive-thru,
 * and wires each one to the game objects it works with. BuildStations loads the tuning and creates
 * the drive-thru manager first, because the panels are built from both; the panels then go into a
 * StationBuilder. Its Add template is the common path: it makes an object for the site, adds the
 * station component and hands both to EquipStation. The other methods call Add with their own
 * meshes and sizes, and afterwards set the fields that are particular to their kind of station.
 */
#include "content/shop/stations/Stations.h"

#include "content/animations/Controllers.h"
#include "content/kit/Show.h"
#include "content/models/Counters.h"
#include "content/models/Machines.h"
#include "content/models/People.h"
#include "content/screens/UpgradePanels.h"
#include "content/shop/Registry.h"
#include "content/shop/Shop.h"
#include "content/shop/stations/StationSite.h"
#include "content/shop/stations/StationTuning.h"
#include "engine/animation/Animator.h"
#include "engine/camera/CameraRig.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/customers/QueueCounter.h"
#include "game/customers/TableManager.h"
#include "game/expansion/stations/BigTableUpgradeManager.h"
#include "game/expansion/stations/CounterManager.h"
#include "game/expansion/stations/DonutMachineManager.h"
#include "game/expansion/stations/DrivThruUpgradeManager.h"
#include "game/expansion/stations/PackingTableStation.h"
#include "game/expansion/stations/PizzaMachineManager.h"
#include "game/expansion/stations/SmallTableUpgradeManager.h"
#include "game/expansion/stations/SofaTableUpgradeManager.h"
#include "game/expansion/stations/WindowStation.h"
#include "game/expansion/stations/WorldToScreenCanvas.h"
#include "game/floor/kitchen/DonutMakerBehaviour.h"
#include "game/floor/kitchen/PizzaMakerBehaviour.h"
#include "game/meta/UIManager.h"

namespace brumvale {
namespace {

using models::TableSet;

// Turns a plain shape function into a lookup from model number to shared mesh. The function
// pointer is captured by value, so the lambda stays valid after this call returns.
auto MeshesOf(Model (*shape)(int)) {
    return [shape](int model) { return Shared(shape, model); };
}

// The two managers name their maker and limits differently, so AddMachine calls Link and lets the
// overload choose the fields. A new kind of machine needs an overload of its own, or AddMachine
// will not compile for it.
void Link(DonutMachineManager& station, DonutMakerBehaviour& maker, const std::vector<int>& limits) {
    station.donutMakerBehaviour = maker;
    station.donutMakingValue = limits;
}

void Link(PizzaMachineManager& station, PizzaMakerBehaviour& maker, const std::vector<int>& limits) {
    station.pizzaMakerBehaviour = maker;
    station.pizzaMakingValue = limits;
}

/// The inactive cashier who takes the player's place at `seller`.
Object& AddCashier(const SellingPoint& seller) {
    // A child of the seller's own object, so the cashier's place follows the seller's spot.
    Object& cashier = seller.Owner().AddChild("Cashier");
    cashier.SetActive(false);
    models::AddFigure(cashier, models::Role::Cashier);
    cashier.Add<Animator>(animations::Cashier());
    // A body apart, so that the two never read as one on the screen.
    cashier.Add<CapsuleCollider>(ColliderKind::PlayerBarrier, 0.6f, 2.0f);
    return cashier;
}

// Keeps references to the shop and the tuning, so a builder must not outlive either of them.
struct StationBuilder {
    const Shop& shop;
    const StationTuning& tuning;
    UpgradePanels panels;

    /// The station sits on the object of its floating button, unless it has a `home`.
    template <class Station>
    Station& Add(const StationSite& site, UpgradeButtons& buttons, Object* home = nullptr) const {
        // This object is made even when there is a `home`: the component then lives on `home`,
        // while EquipStation still receives both.
        Object& object = AddStationObject(shop, site);
        auto& station = (home ? *home : object).Add<Station>();
        EquipStation(station, object, site, tuning, buttons);
        return station;
    }

    // Big and sofa tables have managers of their own; every other set shares
    // SmallTableUpgradeManager and is told apart by two flags. A Pizza table gets isPizzaTable
    // only, a Deluxe one isLevel2 only, and any other small set neither.
    TableStation& AddTableOfKind(const StationSite& site, TableSet set) const {
        if (set == TableSet::Big) return Add<BigTableUpgradeManager>(site, panels.tables);
        if (set == TableSet::Sofa) return Add<SofaTableUpgradeManager>(site, panels.tables);
        auto& station = Add<SmallTableUpgradeManager>(site, panels.tables);
        station.isPizzaTable = set == TableSet::Pizza;
        station.isLevel2 = set == TableSet::Deluxe;
        // Cleared after Add, and so after EquipStation, so that nothing done there can replace the
        // null.
        if (station.isLevel2) station.defaultModel = nullptr;
        return station;
    }

    void AddTable(const DiningTable& table) const {
        // An area without a table entry would make value() throw. BuildDiningTables creates a
        // DiningTable only for areas that have one.
        const registry::StationEntry& entry = registry::Of(table.area).table.value().station;
        const auto mesh = [set = table.set](int model) { return Shared(models::Table, set, model); };
        TableStation& station = AddTableOfKind({entry, table.model, mesh, {5, 4.4f}, {0, 3.2f, 0}}, table.set);
        station.TableManager = table.manager.Owner();
        // Chairs are objects apart from the table's model, so this subscription changes their
        // meshes along with it. The handles and the set are copied into the lambda because the
        // event can fire after the caller's list of tables is gone. A sofa table has no chair
        // meshes, so the loop does nothing for it.
        station.modelShown.Subscribe([chairs = table.chairs, set = table.set](int model) {
            for (const auto& chair : chairs) chair->Get<MeshRenderer>()->SetMesh(Shared(models::Chair, set, model));
        });
    }

    template <class Station, class Maker>
    Station& AddMachine(const Machine<Maker>& machine, const registry::StationEntry& entry, Model (*shape)(int),
                        std::string_view kind, UpgradeButtons& buttons) const {
        auto& station = Add<Station>({entry, machine.model, MeshesOf(shape), {4.6f, 6}, {-0.8f, 4.6f, 0}}, buttons);
        // One tuning table feeds two objects: the limits go to the station through Link, the
        // speeds straight to the maker.
        const MachineModels values = tuning.Machine(kind);
        Link(station, machine.maker, values.limits);
        machine.maker.machineSpeeds = values.speeds;
        return station;
    }

    void AddMachines(const Kitchen& kitchen) const {
        using namespace registry;
        // Machines and registry entries are paired by index, so both lists must keep the same
        // order. If the kitchen has fewer machines than there are entries, at() throws.
        for (std::size_t i = 0; i < std::size(kDonutMachineStations); ++i) {
            AddMachine<DonutMachineManager>(kitchen.donutMachines.at(i), kDonutMachineStations[i], models::DonutMachine,
                                            "donut", panels.donutMachines);
        }
        for (std::size_t i = 0; i < std::size(kPizzaMachineStations); ++i) {
            auto& oven = AddMachine<PizzaMachineManager>(kitchen.pizzaMachines.at(i), kPizzaMachineStations[i],
                                                         models::PizzaOven, "pizza", panels.pizzaMachines);
            // Until the last area is built the camera is busy showing the next one.
            if (kPizzaMachineStations[i].revealedBy == AreaId::PizzaTableD)
                oven.worldToScreenCanvas->nextCamera = AddCamera(oven.Owner(), "Camera");
        }
        // Taken from the end of the list and not by index, so the grand machine must stay last
        // among the donut machines. It shares their manager type and panel, but has its own
        // "grand" tuning.
        auto& grand = AddMachine<DonutMachineManager>(kitchen.donutMachines.back(), kGrandMachineStation,
                                                      models::GrandDonutMachine, "grand", panels.donutMachines);
        grand.isLevel2 = true;
        grand.defaultModel = nullptr;
        // Appended, so surfaces already on the task stay. The task is dereferenced here, so it has
        // to be set by the time Add returns.
        grand._upgradeTask->SurfaceToUnlock.emplace_back(kitchen.donutMachines.back().works);
    }

    void AddCounter(const DonutCounter& counter) const {
        auto& station = Add<CounterManager>(
            {registry::kCounterStation, counter.model, MeshesOf(models::DonutCounter), {6, 5}, {-1.8f, 3.2f, 0}},
            panels.counter);
        // BuildDonutCounter stores this queue counter in shop.game, so it has to run before the
        // stations are built.
        station.cafeQueueCounter = shop.game.queueCounter;
        station.manager = AddCashier(*shop.game.queueCounter);
        shop.hud.counterManager = station;
    }

    void AddDriveThru(const DriveThru& driveThru, DrivThruUpgradeManager& manager) const {
        // Passing the manager's object as `home` puts this station, and the window's below, on an
        // object that is awake from the start.
        auto& packing = Add<PackingTableStation>({registry::kPackingTableStation,
                                                  driveThru.packingModel,
                                                  MeshesOf(models::PackingTable),
                                                  {5.6f, 5.4f},
                                                  {0, 3.8f, 0}},
                                                 panels.packingTable, &manager.Owner());
        packing.panel = shop.hud.DrivThruPacking;
        packing.drivThruBoxOperation = driveThru.packing;
        // Here the limits go to the packing operation itself, whereas a machine's limits go to its
        // station.
        driveThru.packing.maxCapacityList = tuning.PackingLimits();
        manager.packingTable = packing;

        auto& window = Add<WindowStation>(
            {registry::kWindowStation, driveThru.windowModel, MeshesOf(models::WindowCounter), {5.4f, 5}, {0, 4.4f, 1}},
            panels.window, &manager.Owner());
        window.panel = shop.hud.DrivThruDelivery;
        window.driveThruManager = driveThru.window;
        window.driveThruEmploy = AddCashier(driveThru.window);
        manager.driveThru = window;
    }
};

}  // namespace

void BuildStations(const Shop& shop, const Kitchen& kitchen, const DonutCounter& counter,
                   const std::vector<DiningTable>& tables, const DriveThru& driveThru) {
    // Declared before the builder that refers to it, and so destroyed after it.
    const StationTuning tuning;
    // Awake from the start, so that its restore does not wait for the drive-thru to be rebuilt.
    auto& driveThruManager = shop.world.AddChild("Drive-thru stations").Add<DrivThruUpgradeManager>();
    const StationBuilder stations{shop, tuning, BuildUpgradePanels(shop, tuning, driveThruManager)};

    for (const DiningTable& table : tables) stations.AddTable(table);
    stations.AddMachines(kitchen);
    stations.AddCounter(counter);
    stations.AddDriveThru(driveThru, driveThruManager);
}

}  // namespace brumvale
