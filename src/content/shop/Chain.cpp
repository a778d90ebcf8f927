#include "content/shop/Chain.h"

#include "content/shop/Floorplan.h"
#include "content/shop/Props.h"
#include "content/shop/PurchasePad.h"
#include "content/shop/Shop.h"
#include "content/sounds/Sounds.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "game/core/GameManager.h"
#include "game/expansion/CurrentTask.h"
#include "game/expansion/PurchaseAreaBehaviour.h"
#include "game/expansion/UnlockingManager.h"
#include "game/floor/MoneyCollect.h"
#include "game/meta/guidance/ArrowMovement.h"

namespace brumvale {
namespace {

using namespace floorplan;

struct Link {
    /// Its table in the tuning.
    std::string name;
    std::string_view emoji;
    std::string_view objective;
    /// The origin of what is built.
    Vec3 origin;
    /// Where the player pays, from there.
    Vec3 pad{0};
};

/// In the order of `AreaId`.
std::array<Link, kAreaCount> Links() {
    const Vec3 inFront{0, 0, -2};
    const Vec3 behind{0, 0, 1.6f};
    const auto payAt = [](Link link, const Vec3& pad) {
        link.pad = pad - link.origin;
        return link;
    };
    return {{
        {"main_gate", "🚪", "Create a door", kMainGate, {0, 0, -2.6f}},
        {"table_a", "🪑", "Create The Table", kTableA},
        {"machine_a", "🍩", "Create a donut machine", kDonutMachines[0], inFront},
        {"donut_counter", "🛎", "Create a counter", kDonutCounter, behind},
        // It appears with the counter, when the first sale is what matters: an empty line names that step.
        {"table_b", "🪑", "", kTableB},
        {"table_c", "🪑", "Create another table", kTableC},
        {"hr_desk", "👥", "Open the HR room", kHrRoom.Centre()},
        {"table_d", "🪑", "Create another table", kTableD},
        {"office", "💼", "Open your office", kOffice.Centre()},
        {"machine_b", "🍩", "Create a second machine", kDonutMachines[1], inFront},
        {"big_table_a", "🍽", "Create a big table", kBigTableA},
        {"skin_room", "👕", "Open the dressing room", kSkinRoom.Centre()},
        {"drive_thru", "🚗", "Open the drive-thru", kPackingTable, inFront},
        {"sofa", "🛋", "Create a sofa", kSofa},
        payAt({"toilets", "🚻", "Open the toilets", kToilets.Centre()}, {-17.5f, 0, 12.25f}),
        {"second_toilet", "🚽", "Create a second toilet", {-27.5f, 0, 23.6f}, {0, 0, -2.6f}},
        {"big_table_b", "🍽", "Create a big table", kBigTableB},
        {"take_away", "🥡", "Open the take-away", kTakeAwayCounter, behind},
        payAt({"back_office", "📄", "Open the back office", kBackOffice.Centre()}, kHall.Centre()),
        payAt({"pizza_wing", "🍕", "Buy the pizza shop", kPizzaWing.Centre()}, {-4, 0, 12.25f}),
        {"pizza_table_a", "🪑", "Create a pizza table", kPizzaTables[0]},
        {"pizza_counter", "🛎", "Create the pizza counter", kPizzaCounter, behind},
        {"pizza_table_b", "🪑", "Create a pizza table", kPizzaTables[1]},
        {"pizza_table_c", "🪑", "Create a pizza table", kPizzaTables[2]},
        {"pizza_machine_b", "🍕", "Create a second oven", kPizzaMachines[1], inFront},
        {"pizza_table_d", "🪑", "Create the last table", kPizzaTables[3]},
    }};
}

Unlockable ReadRecord(const TuningFile& tuning, const Link& link) {
    const TuningFile area = tuning.Table("areas." + link.name);
    return {.index = area.Int("index"),
            .stars_added = area.Int("stars"),
            .price = area.Int("price", 1),
            .diamonds = area.Int("diamonds")};
}

/// The pad lies in a wrapper: the task before reveals the wrapper and its own task hides the pad, so that no later
/// announcement can bring a paid pad back.
Area AddArea(const Shop& shop, Object& chain, const Link& link) {
    Object& place = chain.AddChild(link.name, link.origin);
    Object& surface = place.AddChild("Surface");
    surface.SetActive(false);
    Object& wrapper = place.AddChild("For sale", link.pad);
    wrapper.SetActive(false);

    auto& task = place.Add<CurrentTask>();
    PurchaseAreaBehaviour& behaviour = AddPurchasePad(wrapper, link.emoji);
    task._unlockable = std::make_shared<Unlockable>(ReadRecord(shop.tuning, link));
    task.SurfaceToUnlock = {surface};
    task._PreviousUnlockedArea = {behaviour.Owner()};
    task.myEvent.Subscribe([&surface, &confetti = AddConfetti(place, {})] {
        surface.SetLocalScale(0.1f);
        confetti.SetActive(true);
    });

    behaviour._currentTask = task;
    behaviour.objective = link.objective;
    behaviour.eventName = "unlock_" + link.name;
    behaviour.audioClip = &sounds::AreaBuilt();
    behaviour.LandTransform = surface;
    behaviour.dollarPos = shop.game.moneyCollectObject->Owner();
    behaviour.TargetCamera = AddCamera(wrapper, "Camera");

    ArrowMovement& arrow = AddGuideArrow(behaviour.Owner(), {0, 1.6f, 0});
    arrow.currentTask = task;
    arrow.Owner().SetActive(true);
    return {surface, behaviour.Owner(), task, behaviour, arrow};
}

}  // namespace

Unlockable ReadAreaRecord(const TuningFile& tuning, AreaId id) {
    return ReadRecord(tuning, Links().at(static_cast<std::size_t>(id)));
}

Object& BuildChain(Shop& shop) {
    Object& chain = shop.world.AddChild("Areas");
    for (const Link& link : Links()) {
        const Area area = AddArea(shop, chain, link);
        if (!shop.areas.empty()) shop.areas.back().Reveals(*area.pad.Parent());
        shop.areas.push_back(area);
    }

    const Area& gate = shop[AreaId::MainGate];
    gate.behaviour.MainGate = true;
    gate.behaviour.mainGateArrow = gate.arrow.Owner();
    shop[AreaId::DonutCounter].behaviour.CafeCounter = true;
    shop[AreaId::HrDesk].behaviour.isHR = true;
    shop[AreaId::Office].behaviour.IsUpgradeRoom = true;
    // The tutorial decides when to point at these two.
    gate.behaviour.TargetCamera = shop[AreaId::TableB].behaviour.TargetCamera = nullptr;
    // The cut-scene builds this one, without a spring.
    shop[AreaId::PizzaWing].task.myEvent = {};

    Object& start = shop.world.AddChild("Main gate");
    start.SetActive(false);
    start.Add<UnlockingManager>()._unlockingManager = {gate.pad.Parent()};
    return start;
}

void ReadLevels(const Shop& shop) {
    const TuningFile file = ReadTuning("levels");
    GameManager& game = shop.game;
    for (const TuningFile& level : file.Tables("levels")) {
        game.levelStars.push_back(level.Int("stars", game.levelStars.empty() ? 1 : game.levelStars.back() + 1));
        const int cash = level.Int("cash");
        const int diamonds = level.Int("diamonds");
        game.LevelRewards.push_back(
            {level.Int("zone"), cash > 0, diamonds > 0, cash, diamonds, level.Bool("disturbing_customer")});
    }
    if (game.levelStars.empty()) file.Reject("levels", "at least one level");
}

}  // namespace brumvale
