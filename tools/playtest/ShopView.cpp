/*
 * Finds the parts of the shop in the scene and answers questions about them for the bot and the
 * watchers. The lists are gathered once, in the constructor, so the scene has to exist by then;
 * the answers are worked out from the current state at each call. Customers, riders and employees
 * are not kept but looked up when asked for. A null pointer or an empty string means that there is
 * nothing of the kind at present.
 */
#include "playtest/ShopView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScreen.h"
#include "game/core/Saturate.h"
#include "game/customers/QueueCounter.h"
#include "game/customers/TableManager.h"
#include "game/customers/delivery/DeliveryGuyController.h"
#include "game/customers/toilets/ToiletRolls.h"
#include "game/expansion/CurrentTask.h"
#include "game/expansion/PurchaseAreaBehaviour.h"
#include "game/expansion/stations/UpgradeStation.h"
#include "game/expansion/stations/WorldToScreenCanvas.h"
#include "game/floor/TrashBinBehavior.h"
#include "game/floor/kitchen/PickArea.h"
#include "game/staff/AITaskManager.h"

namespace brumvale {
namespace {

// The order of the list decides between several matches. Entries are dereferenced before the test
// sees them, so none may be null. `&**found` gives a plain pointer whether the list holds raw
// pointers or owning ones.
template <class List, class Test>
auto* FirstThat(const List& list, Test test) {
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return test(*entry); });
    return found == list.end() ? nullptr : &**found;
}

}  // namespace

ShopView::ShopView()
    : loadingScreen(Find<LoadingScreen>().Owner()),
      areas(Scene::Root().GetAll<PurchaseAreaBehaviour>()),
      stations(Scene::Root().GetAll<WorldToScreenCanvas>()),
      piles(Scene::Root().GetAll<MoneyStockPile>()),
      tables(Scene::Root().GetAll<TableManager>()),
      machines(Scene::Root().GetAll<PickArea>()),
      bins(Scene::Root().GetAll<TrashBinBehavior>()),
      dispenser(&Find<ToiletRolls>()) {
    std::ranges::copy(Scene::Top().GetAll<Button>(), std::back_inserter(buttons));
}

// `Playtest::Run` goes on while this is empty and stops at the first text it gets.
std::string ShopView::RefusedSave() const {
    const auto& screen = *loadingScreen->Get<LoadingScreen>();
    return screen.failurePanel->IsActive() ? screen.failureText->GetText() : std::string();
}

int ShopView::Built() const {
    // Counts over the same two lists as `Buildable`, so the two are equal exactly when each area
    // and station is bought. Upgrades count in neither.
    return static_cast<int>(
        std::ranges::count_if(areas, [](auto* area) { return area->_currentTask->_unlockable->isPurchased; }) +
        std::ranges::count_if(stations, [](auto* sign) { return sign->station->IsBought(); }));
}

int ShopView::Buildable() const {
    return Count(areas) + Count(stations);
}

PurchaseAreaBehaviour* ShopView::AreaOnSale() const {
    return FirstThat(areas, [](const auto& area) { return area.IsOnSale(); });
}

NpcController* ShopView::Caller() const {
    return FirstThat(GameManager::instance->queueCounter->QueueLine,
                     [](const auto& customer) { return customer.callTrigger->IsActive(); });
}

NpcController* ShopView::HungryVlogger() const {
    for (const TableManager* table : tables) {
        // Looks at what sits under the first entry of a table's chairs. Not each child need be a
        // customer, nor each customer have a `veloggerTrigger`, so both are tested before use.
        for (const auto& sitter : table->_availableChairs.front()->Children()) {
            auto* diner = sitter->Get<NpcController>();
            if (diner && diner->veloggerTrigger && diner->veloggerTrigger->IsActive()) return diner;
        }
    }
    return nullptr;
}

TableManager* ShopView::TableWithSleeper() const {
    return FirstThat(tables, [](const auto& table) { return table.Sleeper() != nullptr; });
}

DeliveryGuyController* ShopView::WaitingRider() const {
    // Searches the direct children of the root on each call, so a rider who arrived after
    // construction is found too.
    for (const auto& object : Scene::Root().Children()) {
        if (auto* rider = object->Get<DeliveryGuyController>(); rider && rider->isWaiting()) return rider;
    }
    return nullptr;
}

Object* ShopView::NappingEmployee() const {
    const AITaskManager* employee =
        FirstThat(GameManager::instance->Employee, [](const auto& e) { return e.isSleeping; });
    return employee ? &employee->Owner() : nullptr;
}

Button* ShopView::ReachableButton(std::string_view name) const {
    // Buttons may share a name, so the search goes on past one that is not live or not within
    // reach. An entry that has become null is skipped.
    for (Button* button : buttons) {
        if (button && button->IsLive() && button->Owner().Name() == name && button->IsReachable()) return button;
    }
    return nullptr;
}

int ShopView::Worth(const MoneyStockPile& pile) {
    // An empty pile is worth 0 here, whatever `pile.Worth()` would give. `Purchases::List` leaves
    // out piles by that 0.
    if (pile.TotalMoneyOnStockPile() == 0) return 0;
    return pile.Worth();
}

int ShopView::MoneyOnPiles() const {
    int money = 0;
    // The sum stops at the largest `int` instead of overflowing, so a very rich shop still
    // compares correctly with a price.
    for (const MoneyStockPile* pile : piles) money = SaturatingAdd(money, Worth(*pile));
    return money;
}

}  // namespace brumvale
