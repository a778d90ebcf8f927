/*
 * Builds the hidden upgrade canvas and its six cards, and returns each card's buttons for the
 * stations. Tables, donut machines and pizza ovens each have a manager component on the canvas,
 * whose one card serves several stations and can change its pictures. The counter, the packing
 * table and the window have cards of their own, held in slots of the HUD. A press goes from the
 * card to a manager, and an ad's reward comes back through the callbacks set in `SetRewards`.
 */
#include "content/screens/UpgradePanels.h"

#include <fmt/format.h>

#include "content/kit/Show.h"
#include "content/models/Counters.h"
#include "content/models/Machines.h"
#include "content/models/Tables.h"
#include "content/screens/UpgradeCard.h"
#include "content/shop/Shop.h"
#include "content/shop/stations/StationTuning.h"
#include "engine/ui/PanelLine.h"
#include "game/expansion/stations/CounterManager.h"
#include "game/expansion/stations/DonutMachineUpgradeManager.h"
#include "game/expansion/stations/DrivThruUpgradeManager.h"
#include "game/expansion/stations/PizzaMachineUpgradeManager.h"
#include "game/expansion/stations/TableUpgradeManager.h"
#include "game/meta/UIManager.h"
#include "game/services/AdsHandler.h"

namespace brumvale {
namespace {

using models::TableSet;

constexpr int kSpecial = UpgradeStation::kSpecialModel;
// One angle for all the pictures, so that the models on a card can be compared.
constexpr float kPictureYaw = -25;

/// Each model's name, over a line from `benefit`.
ModelImages Present(const std::function<MeshPtr(int)>& mesh, const std::function<std::string(int)>& benefit) {
    // Indexed by model, so it needs a name for each one up to `kModelCount`.
    constexpr const char* kNames[] = {"Fresh", "Fancy", "Royal"};
    ModelImages images;
    for (int model = 0; model < UpgradeStation::kModelCount; ++model) {
        images.push_back(
            {Sprite::Model(mesh(model), kPictureYaw), fmt::format("<b>{}</b>\n{}", kNames[model], benefit(model))});
    }
    return images;
}

// Lets a plain model function be passed, by turning it into the mesh callback that the other
// overload takes.
ModelImages Present(Model (*shape)(int), const std::function<std::string(int)>& benefit) {
    return Present([shape](int model) { return Shared(shape, model); }, benefit);
}

// The number of seats depends on the set and not on the model, so the three captions differ in
// name alone.
ModelImages TableImages(TableSet set) {
    return Present([set](int model) { return Shared(models::TableWithChairs, set, model); },
                   [set](int) { return fmt::format("Seats {}", models::Seats(set).size()); });
}

// Capturing by reference will do, since `Present` calls the function before it returns and keeps
// just the finished strings. A speed of 1.5 and a limit of 10 give "⚡×1.5  🍩 10". Both `speeds`
// and `limits` need an entry for each model.
ModelImages MachineImages(Model (*shape)(int), const MachineModels& machine, std::string_view emoji) {
    return Present(shape, [&](int model) {
        return fmt::format("⚡×{:.1f}  {} {}", machine.speeds[model], emoji, machine.limits[model]);
    });
}

/// Adds the cards to the upgrade canvas.
struct PanelBuilder {
    Object& canvas;
    int specialPrice;

    // The panel keeps the root, the icons and the captions, so it can show another station's
    // pictures on the same card; `images` is what the card starts with. The callbacks hold the
    // panel by reference and nothing of the builder, which is a local of `BuildUpgradePanels`.
    UpgradeButtons& AddShared(SharedUpgradePanel& panel, std::string_view title, const ModelImages& images) const {
        // Turns a model's index into one of the panel's three methods: model 2 calls
        // `UpgradeTable3`. Being static, the table can be used in the callback without a capture,
        // and `at` throws for an index beyond it.
        static constexpr std::array kChoices{&SharedUpgradePanel::UpgradeTable1, &SharedUpgradePanel::UpgradeTable2,
                                             &SharedUpgradePanel::UpgradeTable3};
        const UpgradeCard card = AddUpgradeCard(
            canvas, title, images, specialPrice,
            {[&panel](int model) { (panel.*kChoices.at(model))(); }, [&panel] { panel.UpgradeUsingDiamonds(); },
             [&panel] { panel.UpgradeByWatchingAd(); }, [&panel] { panel.HideCanvas(); }});
        panel.upgradeCanvas = card.root;
        panel.icons = card.icons;
        panel.captions = card.captions;
        return card.buttons;
    }

    /// A panel of the HUD, which serves one station.
    UpgradeButtons& AddOwn(Handle<Object>& slot, std::string_view title, const ModelImages& images,
                           UpgradeActions actions) const {
        // The callers leave `close` empty, and it is filled in here. The slot is captured by
        // reference because it gets its card two lines below; a copy taken now would miss that.
        // The slot must therefore outlive the card, as a field of the HUD does and a local would
        // not.
        actions.close = [&slot] { slot->SetActive(false); };
        const UpgradeCard card = AddUpgradeCard(canvas, title, images, specialPrice, actions);
        slot = card.root;
        return card.buttons;
    }

    // The five sets of pictures are stored on the manager, and the card begins with the small
    // table's. The images must be filled in before `AddShared`, which reads them to build the
    // card.
    UpgradeButtons& AddTables() const {
        auto& panel = canvas.Add<TableUpgradeManager>();
        panel.smallTableImages = TableImages(TableSet::Small);
        panel.smallTable2Images = TableImages(TableSet::Deluxe);
        panel.smallPizzaTableImages = TableImages(TableSet::Pizza);
        panel.bigTableImages = TableImages(TableSet::Big);
        panel.sofaTableImages = TableImages(TableSet::Sofa);
        return AddShared(panel, "Table", panel.smallTableImages);
    }

    // Two kinds of machine share this card, each with its own pictures and its own tuning entry,
    // and it begins with those of the first.
    UpgradeButtons& AddDonutMachines(const StationTuning& tuning) const {
        auto& panel = canvas.Add<DonutMachineUpgradeManager>();
        panel.machine1Images = MachineImages(models::DonutMachinePicture, tuning.Machine("donut"), "🍩");
        panel.machine2Images = MachineImages(models::GrandDonutMachinePicture, tuning.Machine("grand"), "🍩");
        return AddShared(panel, "Donut machine", panel.machine1Images);
    }

    // One kind of machine, so the images on the manager are also the ones the card begins with.
    UpgradeButtons& AddPizzaMachines(const StationTuning& tuning) const {
        auto& panel = canvas.Add<PizzaMachineUpgradeManager>();
        panel.machineImages = MachineImages(models::PizzaOvenPicture, tuning.Machine("pizza"), "🍕");
        return AddShared(panel, "Pizza oven", panel.machineImages);
    }

    // The callbacks reach `counterManager` through the HUD at the press, so it may be set after
    // the card is built.
    UpgradeButtons& AddCounter(UIManager& hud) const {
        return AddOwn(hud.MainCounter, "Counter", Present(models::DonutCounter, [](int) { return "With a cashier"; }),
                      {[&hud](int model) { hud.counterManager->UpgradeCounter(model); },
                       [&hud] { hud.counterManager->UpgradeCounterUsingDiamonds(kSpecial); },
                       [&hud] { hud.counterManager->UpgradeCounterByWatchingAd(); }});
    }

    UpgradeButtons& AddPackingTable(UIManager& hud, DrivThruUpgradeManager& manager, std::vector<int> limits) const {
        // Used up while the card is being built, so the reference to `limits` doesn't outlast the
        // call. With limits of 4, 6 and 8, model 1 reads "Holds 📦 6".
        const auto holds = [&limits](int model) { return fmt::format("Holds 📦 {}", limits[model]); };
        return AddOwn(hud.DrivThruPacking, "Packing table", Present(models::PackingTable, holds),
                      {[&manager](int model) { manager.UpgradePackingTable(model); },
                       [&manager] { manager.UpgradePackingTableUsingDiamonds(kSpecial); },
                       [&manager] { manager.UpgradePackingTableByWatchingAd(); }});
    }

    UpgradeButtons& AddWindow(UIManager& hud, DrivThruUpgradeManager& manager) const {
        UpgradeButtons& buttons = AddOwn(hud.DrivThruDelivery, "Drive-thru",
                                         Present(models::WindowCounter, [](int) { return "With a cashier"; }),
                                         {[&manager](int model) { manager.UpgradeDriveThru(model); },
                                          [&manager] { manager.UpgradeDriveThruUsingDiamonds(kSpecial); },
                                          [&manager] { manager.UpgradeDriveThruByWatchingAd(); }});
        // For developers only.
        manager.driveThruCurrentIndexText = ui::AddOutlinedLabel(buttons.Owner(), ui::Sized(400, 80), "");
        manager.driveThruCurrentIndexText->Owner().SetActive(false);
        return buttons;
    }
};

// Registers what each ad pays out. The callbacks capture nothing and look up the managers when
// they run, so these need not exist yet. The names are close: the cards' ad buttons call the
// `ByWatchingAd` methods, and the rewards call the `ByWatchingByAd` ones.
void SetRewards() {
    AdsHandler::SetReward(RewardCode::TableUpgrade, [] { TableUpgradeManager::instance->UpgradeByWatchingByAd(); });
    AdsHandler::SetReward(RewardCode::MachineUpgrade, [] {
        // Donut machines and pizza ovens share one reward code, so the donut manager is asked
        // first, and without a current station there the reward goes to the ovens. This relies on
        // that station being empty while an oven is being upgraded.
        if (DonutMachineUpgradeManager::instance->CurrentStation()) {
            DonutMachineUpgradeManager::instance->UpgradeByWatchingByAd();
        } else {
            PizzaMachineUpgradeManager::instance->UpgradeByWatchingByAd();
        }
    });
    AdsHandler::SetReward(RewardCode::CounterUpgrade,
                          [] { UIManager::instance->counterManager->UpgradeCounterByWatchingByAd(); });
    AdsHandler::SetReward(RewardCode::PackingTableUpgrade,
                          [] { DrivThruUpgradeManager::instance->UpgradePackingTableByWatchingByAd(); });
    AdsHandler::SetReward(RewardCode::DriveThruUpgrade,
                          [] { DrivThruUpgradeManager::instance->UpgradeDriveThruByWatchingByAd(); });
}

}  // namespace

UpgradePanels BuildUpgradePanels(const Shop& shop, const StationTuning& tuning, DrivThruUpgradeManager& driveThru) {
    shop.hud.PowerupsTimerCanvas = ui::AddScreen(shop.screens, "Floating buttons", ui::order::kHud - 10).root;
    const ui::Screen screen = ui::AddScreen(shop.screens, "Upgrades", ui::order::kPanels + 5);
    // The canvas is hidden here and each card starts inactive besides, so showing a card takes
    // both.
    screen.SetShown(false);
    shop.hud.UpgradeCanvas = {screen.canvas, screen.raycaster};
    shop.panels.Join(screen.root);
    SetRewards();

    const PanelBuilder panels{screen.root, tuning.SpecialPrice()};
    // The fields of `UpgradePanels` are filled by position and have the same type, so two swapped
    // lines would still compile and give stations the wrong buttons. The calls run in the order
    // written.
    return {panels.AddTables(),
            panels.AddDonutMachines(tuning),
            panels.AddPizzaMachines(tuning),
            panels.AddCounter(shop.hud),
            panels.AddPackingTable(shop.hud, driveThru, tuning.PackingLimits()),
            panels.AddWindow(shop.hud, driveThru)};
}

}  // namespace brumvale
