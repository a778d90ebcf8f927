/*
 * Builds the chain of purchase areas from the registry and the tuning, and reads the levels. Each
 * area gets a surface and a priced pad, both out of sight at first, and a task that swaps one for
 * the other. Each task but the last also reveals the next area's pad, so purchases open one by
 * one. The first area has no predecessor: the returned start object, itself inactive, names its
 * pad's wrapper in an UnlockingManager. Special cases for single areas are set after the loop.
 */
#include "content/shop/Chain.h"

#include "content/shop/Props.h"
#include "content/shop/PurchasePad.h"
#include "content/shop/Registry.h"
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

using registry::AreaEntry;

Unlockable ReadRecord(const TuningFile& tuning, const AreaEntry& entry) {
    const TuningFile area = tuning.Table("areas." + std::string(entry.name));
    return {.index = area.Int("index"),
            .stars_added = area.Int("stars"),
            .price = area.Int("price", 1),
            .diamonds = area.Int("diamonds")};
}

/// The pad lies in a wrapper: the task before reveals the wrapper and its own task hides the pad, so that no later
/// announcement can bring a paid pad back.
Area AddArea(const Shop& shop, Object& chain, const AreaEntry& entry) {
    Object& place = chain.AddChild(std::string(entry.name), entry.origin);
    Object& surface = place.AddChild("Surface");
    surface.SetActive(false);
    Object& wrapper = place.AddChild("For sale", entry.pad);
    wrapper.SetActive(false);

    auto& task = place.Add<CurrentTask>();
    PurchaseAreaBehaviour& behaviour = AddPurchasePad(wrapper, entry.emoji);
    task._unlockable = std::make_shared<Unlockable>(ReadRecord(shop.tuning, entry));
    task.SurfaceToUnlock = {surface};
    task._PreviousUnlockedArea = {behaviour.Owner()};
    // The confetti is made once, as this handler is subscribed, and only switched on when the
    // event fires. The handler sets the surface's starting scale and no more.
    task.myEvent.Subscribe([&surface, &confetti = AddConfetti(place, {})] {
        surface.SetLocalScale(0.1f);
        confetti.SetActive(true);
    });

    behaviour._currentTask = task;
    behaviour.objective = entry.objective;
    behaviour.eventName = "unlock_" + std::string(entry.name);
    behaviour.audioClip = &sounds::AreaBuilt();
    behaviour.LandTransform = surface;
    // moneyCollectObject has to be set before the chain is built, since it is read here for each
    // area.
    behaviour.dollarPos = shop.game.moneyCollectObject->Owner();
    behaviour.TargetCamera = AddCamera(wrapper, "Camera");

    ArrowMovement& arrow = AddGuideArrow(behaviour.Owner(), {0, 1.6f, 0});
    arrow.currentTask = task;
    arrow.Owner().SetActive(true);
    return {surface, behaviour.Owner(), task, behaviour, arrow};
}

}  // namespace

Unlockable ReadAreaRecord(const TuningFile& tuning, AreaId id) {
    return ReadRecord(tuning, registry::Of(id));
}

Object& BuildChain(Shop& shop) {
    Object& chain = shop.world.AddChild("Areas");
    for (const AreaEntry& entry : registry::Areas()) {
        const Area area = AddArea(shop, chain, entry);
        // back() is still the previous area, because this one is pushed below. It reveals the
        // wrapper, which is the pad's parent, and not the pad itself. The first area skips this.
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
        // The second argument follows the list: 1 for the first level, then one more than the
        // entry before, so 4 after a 3.
        game.levelStars.push_back(level.Int("stars", game.levelStars.empty() ? 1 : game.levelStars.back() + 1));
        const int cash = level.Int("cash");
        const int diamonds = level.Int("diamonds");
        // The two flags come from the amounts: cash 50 and diamonds 0 give true, false, 50, 0.
        game.LevelRewards.push_back(
            {level.Int("zone"), cash > 0, diamonds > 0, cash, diamonds, level.Bool("disturbing_customer")});
    }
    if (game.levelStars.empty()) file.Reject("levels", "at least one level");
}

}  // namespace brumvale
