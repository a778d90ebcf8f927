/*
 * Builds a list of named tests over the game's state when constructed, and strikes each off the
 * first time it holds. Look reports the names struck off, so it has to be called often enough to
 * catch things that pass, such as a phone call. The tests keep pointers to purchase areas and a
 * reference to the ShopView, which must both outlive this object.
 */
#include "playtest/Milestones.h"

#include "engine/timing/Time.h"
#include "game/core/GameManager.h"
#include "game/customers/PizzaCafeCounter.h"
#include "game/customers/PizzaQueueCounter.h"
#include "game/customers/QueueCounter.h"
#include "game/customers/drivethru/DriveThruManager.h"
#include "game/customers/takeaway/PickUpQueueCounter.h"
#include "game/customers/toilets/ToiletsManager.h"
#include "game/expansion/CurrentTask.h"
#include "game/expansion/PurchaseAreaBehaviour.h"
#include "game/floor/kitchen/PickUpStackCounter.h"
#include "game/meta/guidance/Tutorial.h"
#include "playtest/ShopView.h"

namespace brumvale {
namespace {

// The instance is looked up at each use, so the tests do not hold on to a GameManager.
const GameManager& Game() {
    return *GameManager::instance;
}

/// Holds once a pile has grown while it was watched, so that restored money does not count.
std::function<bool()> Grows(std::function<const MoneyStockPile*()> pile) {
    constexpr double kAfterRestore = 30;
    // Each test has its own last count, which starts at 0. A pile restored with 40 sold exceeds
    // that at the first look, but if this comes within 30 seconds it only sets last to 40; later
    // on, 41 counts.
    return [pile = std::move(pile), last = 0]() mutable {
        const int sold = pile() ? pile()->donutsSold : 0;
        // The comparison stands first so that last is updated even while it is too early to count.
        return sold > std::exchange(last, sold) && Time::Now() > kAfterRestore;
    };
}

}  // namespace

Milestones::Milestones(const ShopView& shop) {
    Add("start", [] { return true; });
    for (const PurchaseAreaBehaviour* area : shop.areas) {
        Add(area->eventName, [area] { return area->_currentTask->_unlockable->isPurchased; });
    }
    for (int level = 1; level <= Count(ShopView::Find<GameManager>().levelStars); ++level) {
        // Names run one ahead of the stored level: level_2 is reached when playerCurrentLevel is
        // 1.
        Add("level_" + std::to_string(level + 1), [level] { return Game().playerCurrentLevel >= level; });
    }
    Add("first_pick", [] { return Game().donutPicked; });
    Add("first_drop", [] { return Game().donutDroped; });
    Add("first_trash", [] { return Game().throwTrash; });
    Add("first_bin", [] { return Game().tutorial->TutorialComplete; });
    Add("five_employees", [] { return Game().Employee_Ref.back()->IsActive(); });
    AddSales();
    AddVisitors(shop);
}

void Milestones::AddSales() {
    Add("donut_sale", Grows([] { return Game().queueCounter->_moneyStockPile.Get(); }));
    Add("pizza_sale", Grows([] { return Game().pizzaCafeCounter->pizzaQueueCounter->_moneyStockPile.Get(); }));
    Add("take_away_sale", Grows([] { return Game().pickUpStackCounter->pickUpQueueCounter->_moneyStockPile.Get(); }));
    // Without a drive-through there is no pile, which Grows reads as nothing sold.
    Add("drive_thru_sale",
        Grows([] { return DriveThruManager::instance ? DriveThruManager::instance->_moneyStockPile.Get() : nullptr; }));
    Add("toilet_used", [] { return !Game().toiletsManager->DirtyToilets.empty(); });
    Add("toilet_cleaned", Grows([] { return Game().toiletsManager->moneyStockPile.Get(); }));
}

void Milestones::AddVisitors(const ShopView& shop) {
    Add("phone_call", [&shop] { return shop.Caller() != nullptr; });
    Add("sleeper", [&shop] { return shop.TableWithSleeper() != nullptr; });
    Add("employee_nap", [&shop] { return shop.NappingEmployee() != nullptr; });
    Add("vlogger", [&shop] { return shop.HungryVlogger() != nullptr; });
    Add("rider", [&shop] { return shop.WaitingRider() != nullptr; });
    // Being in line is not enough: the VIP must be at its head and have arrived there. The check
    // for an empty line has to come before Head().
    Add("vip", [] {
        const QueueCounter& counter = *Game().queueCounter;
        return !counter.QueueLine.empty() && counter.Head().npcType == NpcType::VIP && counter.Head().topQueueReaced;
    });
}

std::vector<std::string> Milestones::Look() {
    std::vector<std::string> reached;
    // Each test runs once per look, which matters because those made by Grows change their own
    // count when asked.
    std::erase_if(ahead_, [&](Milestone& milestone) {
        if (!milestone.isReached()) return false;
        reached.push_back(milestone.name);
        return true;
    });
    return reached;
}

}  // namespace brumvale
