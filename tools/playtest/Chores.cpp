/*
 * Turns the present state of the shop into a list of weighted errands, each with a place to stand
 * and a test that ends it early. What the player carries decides what is listed: full hands lead
 * to places that take the load, and only empty hands lead on to people, counters and machines. A
 * Round lives for one call of ListChores, while its errands are run later, so their tests refer to
 * game objects and not to the Round. Weights matter only in relation to each other, and the bot
 * adjusts them for neglect and distance.
 */
#include "playtest/Chores.h"

#include <cstdio>
#include <limits>

#include "content/shop/Floorplan.h"
#include "engine/physics/ThirdPersonController.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/customers/PizzaCafeCounter.h"
#include "game/customers/PizzaQueueCounter.h"
#include "game/customers/QueueCounter.h"
#include "game/customers/delivery/DeliveryGuyController.h"
#include "game/customers/drivethru/BoxStackCounter.h"
#include "game/customers/drivethru/DrivThruBoxOperation.h"
#include "game/customers/drivethru/DriveThruManager.h"
#include "game/customers/takeaway/PickUpQueueCounter.h"
#include "game/customers/toilets/Toilet.h"
#include "game/customers/toilets/ToiletRolls.h"
#include "game/customers/toilets/ToiletsManager.h"
#include "game/floor/TrashBinBehavior.h"
#include "game/floor/TrashProducer.h"
#include "game/floor/kitchen/DonutPickBehaviour.h"
#include "game/floor/kitchen/DonutStackCounter.h"
#include "game/floor/kitchen/PickUpStackCounter.h"
#include "game/floor/kitchen/PizzaStackCounter.h"
#include "game/floor/kitchen/ProductMaker.h"
#include "game/meta/BoosterController.h"
#include "playtest/Moves.h"

namespace brumvale {
namespace {

/// A pan with this many needs no more for now.
constexpr int kWellStocked = 6;
// The longest he stands at a place after walking there: a moment for handing over, longer for
// machines and people, longest behind a counter. An errand's test can end each of them sooner.
constexpr float kMoment = 1.5f;
constexpr float kStandBy = 5;
constexpr float kShift = 15;
/// A rider's order, once taken on, comes before everything else: he leaves without paying for part of it.
constexpr float kRiderFirst = 10;

/// Looks round the shop once, and writes down what there is to do.
class Round {
public:
    Round(const ShopView& view, Moves& botMoves, Errands& list) : shop(view), moves(botMoves), errands(list) {}

    // The order of the checks does not rank anything, since the weights do that. The early return
    // matters: nobody is sent to sell or fetch while a load still has to be put down.
    void List() {
        if (!hands.trash_inhandList.empty()) ListBins();
        if (hands.HoldsNothingBut(&PlayerController::trash_inhandList)) ListDirtyTables();
        if (hands.donutCount() > 0) ListDonutDeliveries();
        if (hands.pizzaCount() > 0) ListPizzaDeliveries();
        if (hands.boxCount() > 0) Deliver("window", kUrgent, floorplan::kWindowTraySpot);
        if (hands.tissueRollCount() > 0) ListToilets();
        if (!hands.IsEmptyHanded()) return;
        ListPeople();
        ListSelling();
        ListFetching();
    }

private:
    // The routine starts after this Round is gone, so place, seconds and done are copied, and bot
    // refers to the Moves object itself.
    void Add(std::string name, float weight, const Vec3& place, float seconds, Moves::Test done) {
        errands.push_back(
            {std::move(name), weight, place, [=, &bot = moves] { return bot.StandAt(place, seconds, done); }});
    }

    // The errand is over as soon as the hands are empty. If the place takes only part of the load,
    // he leaves when the moment is up, and the next round lists what suits the rest.
    void Deliver(std::string name, float weight, const Vec3& place) {
        Add(std::move(name), weight, place, kMoment, [&carrier = hands] { return carrier.IsEmptyHanded(); });
    }

    void ListBins() {
        for (const TrashBinBehavior* bin : shop.bins) {
            if (!bin->IsLive()) continue;
            // A bin opens only for someone who walks up to it.
            const Vec3 spot = bin->Owner().Position() + floorplan::kAtBin;
            // If he is already within 1 of the spot, he is sent to three times the offset from the
            // bin instead. That takes him away, so that a later round can have him walk up again.
            Deliver("bin", 1, glm::distance(spot, PlayerPosition()) < 1 ? spot + floorplan::kAtBin * 2.0f : spot);
        }
    }

    void ListDirtyTables() {
        for (const TableManager* table : shop.tables) {
            if (!table->_trashProducer->newTrash) continue;
            const CafeCounter& wing = table->isPizzaTable ? *game.pizzaCafeCounter : *game.cafeCounter;
            // Clearing is worth three times as much when the wing has no table left for its
            // customers.
            const float weight = wing.AvailableTablesForDinning.empty() ? 6 : 2;
            // While the trash lies there, he stays unless he holds something other than trash.
            // Once it is gone, he stays until his hands hold something or the table no longer
            // counts as dirty.
            Add("clean", weight, table->Owner().Position() + kForward * 1.5f, kMoment, [table, &carrier = hands] {
                return table->_trashProducer->newTrash == nullptr
                           ? !carrier.IsEmptyHanded() || !table->IsDirty()
                           : !carrier.HoldsNothingBut(&PlayerController::trash_inhandList);
            });
        }
    }

    // The vlogger's errand also ends when no vlogger is hungry any more, even if some of the load
    // is left. The rider's weight is 1000 * 10 = 10000, ahead of the vlogger and every pan.
    void ListDonutDeliveries() {
        if (const NpcController* vlogger = shop.HungryVlogger()) {
            Add("vlogger", kUrgent, vlogger->Owner().Position() + kForward, kMoment,
                [&carrier = hands, &view = shop] { return carrier.IsEmptyHanded() || !view.HungryVlogger(); });
        }
        if (const DeliveryGuyController* rider = RiderWorthServing())
            Deliver("rider", kUrgent * kRiderFirst, rider->Owner().Position() + kRight);
        Stock("donut pan", *game.queueCounter->donutStackCounter,
              game.queueCounter->donutStackCounter->donutAvailableList);
        Stock("shelf", *game.pickUpStackCounter, game.pickUpStackCounter->donutAvailableList);
        const DonutStackCounter& packing = *game.driveThruDonutBoxStack->_donutStackCounter;
        Stock("packing", packing, packing.donutAvailableList);
    }

    // The shelf takes both products, so it is listed under the same name here as for donuts, but
    // weighed by its pizzas alone.
    void ListPizzaDeliveries() {
        const PizzaStackCounter& pan = *game.pizzaCafeCounter->pizzaQueueCounter->pizzaStackCounter;
        Stock("pizza pan", pan, pan.pizzaAvailableList);
        Stock("shelf", *game.pickUpStackCounter, game.pickUpStackCounter->pizzaAvailableList);
    }

    /// The emptier a pan, the more it is worth filling.
    void Stock(std::string name, const DropArea& pan, const Handles<Object>& items) {
        if (!pan.IsLive()) return;
        // The shelf has a spot of its own to stand on; the other pans are approached at their own
        // position.
        const Vec3 spot = &pan == game.pickUpStackCounter ? floorplan::kShelfSpot : pan.Owner().Position();
        // An empty pan gets 1000, one with four items 1000 / 5 = 200. The 1 added also keeps an
        // empty pan from dividing by zero.
        Deliver(std::move(name), kUrgent / static_cast<float>(1 + Count(items)), spot);
    }

    void ListToilets() {
        for (const Toilet* toilet : game.toiletsManager->DirtyToilets) {
            // With 0 seconds to stand, the walk is the whole errand, and it stops on the way if
            // the toilet is clean by then.
            Add("toilet", kUrgent, toilet->Owner().Position(), 0, [toilet] { return !toilet->IsDirty(); });
        }
    }

    void ListPeople() {
        // The tests below capture this name for the view, which outlives the Round, instead of
        // capturing this.
        const ShopView& view = shop;
        if (const NpcController* caller = shop.Caller())
            Add("call", 20, caller->Owner().Position(), kStandBy, [&view] { return !view.Caller(); });
        // This test follows the one table, while those for the caller and the napping employee
        // hold only once there is no such person left at all.
        if (const TableManager* table = shop.TableWithSleeper()) {
            Add("sleeper", 3, table->Owner().Position() + kForward * 1.5f, kStandBy,
                [table] { return !table->Sleeper(); });
        }
        if (const Object* employee = shop.NappingEmployee())
            Add("nap", 3, employee->Position(), kStandBy, [&view] { return !view.NappingEmployee(); });
    }

    void ListSelling() {
        // The queue is checked first because Head() needs someone in it. Nothing is sold while a
        // customer waits for a table or the head of the line is on a call. Missing stock does not
        // matter for a kind of customer that is served at the table.
        const auto dineIn = [this](std::string name, const DineInCounter& counter) {
            Sell(std::move(name), counter, [&counter] {
                return !counter.QueueLine.empty() && counter.WaitingForTableAvailablity.empty() &&
                       !counter.Head().isReceivingCall && (counter.HasStock() || counter.Head().Kind().servedAtTable);
            });
        };
        dineIn("sell donuts", *game.queueCounter);
        dineIn("sell pizzas", *game.pizzaCafeCounter->pizzaQueueCounter);

        const PickUpStackCounter& shelf = *game.pickUpStackCounter;
        // Only the product that the counter wants now counts, so a shelf full of pizzas gives no
        // reason to stand here for a customer who wants donuts.
        Sell("sell take-away", *shelf.pickUpQueueCounter, [&shelf] {
            const PickUpQueueCounter& counter = *shelf.pickUpQueueCounter;
            return !counter.QueueLine.empty() &&
                   !(&counter.Wanted() == &kDonuts ? shelf.donutAvailableList : shelf.pizzaAvailableList).empty();
        });
        if (const DriveThruManager* window = DriveThruManager::instance) {
            Sell("sell boxes", *window, [window] {
                return !window->DriveThruQueueLine.empty() && !window->boxStackCounter->boxAvailableList.empty();
            });
        }
    }

    // One condition serves twice: it must hold for the errand to be listed, and he leaves when it
    // fails. A counter with a manager is left alone.
    void Sell(std::string name, const SellingPoint& point, const Moves::Test& canSell) {
        if (point.IsLive() && !point.ManagerAvailable && canSell())
            Add(std::move(name), 4, point.Owner().Position(), kShift, [canSell] { return !canSell(); });
    }

    void ListFetching() {
        const PlayerController& carrier = hands;
        const PickUpStackCounter& shelf = *game.pickUpStackCounter;
        // Five items are still low, six are not. A pan that is not live is never low, so nothing
        // is fetched for it.
        const auto low = [](const DropArea& pan, const Handles<Object>& items) {
            return pan.IsLive() && Count(items) < kWellStocked;
        };
        const DonutStackCounter& donutPan = *game.queueCounter->donutStackCounter;
        const PizzaStackCounter& pizzaPan = *game.pizzaCafeCounter->pizzaQueueCounter->pizzaStackCounter;
        const DrivThruBoxOperation& packing = *game.driveThruDonutBoxStack;
        const bool forRider = RiderWorthServing() != nullptr;
        // A hungry vlogger or a rider worth serving makes donuts worth fetching even when every
        // pan is well stocked.
        const bool awaited = shop.HungryVlogger() || forRider;
        const bool donutsLow = low(donutPan, donutPan.donutAvailableList) || low(shelf, shelf.donutAvailableList) ||
                               low(*packing._donutStackCounter, packing._donutStackCounter->donutAvailableList);
        const bool pizzasLow = low(pizzaPan, pizzaPan.pizzaAvailableList) || low(shelf, shelf.pizzaAvailableList);

        // Any machine that is not a donut one is taken to make pizzas. Machines that are not live
        // or have not started are passed over.
        for (const PickArea* area : shop.machines) {
            const bool donuts = dynamic_cast<const DonutPickBehaviour*>(area) != nullptr;
            if (!area->IsLive() || !area->maker->start || !(donuts ? donutsLow || awaited : pizzasLow)) continue;
            const float awaitedWeight = forRider ? kUrgent * kRiderFirst : 20.0f;
            // Donuts weigh 10000 for a rider, 20 for a vlogger and 2 for the pans, as pizzas do. A
            // machine with nothing ready keeps 0.3 of that, so 20 becomes 6 and a stocked machine
            // is preferred.
            const float weight =
                (donuts && awaited ? awaitedWeight : 2.0f) * (area->maker->products.empty() ? 0.3f : 1);
            // He leaves when he can take no more of either product, and also when trash has got
            // into his hands, since that has to go to a bin first.
            Add(donuts ? "fetch donuts" : "fetch pizzas", weight, area->Owner().Position(), kStandBy, [&carrier] {
                return !carrier.CanPickMoreDonuts() || !carrier.CanPickMorePizzas() ||
                       !carrier.trash_inhandList.empty();
            });
        }
        if (!packing.BoxStack.empty())
            Add("fetch boxes", 2, floorplan::kBoxPickUpSpot, kMoment,
                [&packing, &carrier] { return packing.BoxStack.empty() || !carrier.CanPickMoreBoxes(); });

        // Rolls are fetched only when dirty toilets are all that is left. He takes one for each
        // dirty toilet, and stops early if he holds anything else.
        const ToiletsManager& toilets = *game.toiletsManager;
        if (toilets.IsLive() && toilets.AvailableToiletsForUse.empty() && !toilets.DirtyToilets.empty()) {
            Add("fetch rolls", 0.7f, shop.dispenser->Owner().Position(), kMoment, [&toilets, &carrier] {
                return carrier.tissueRollCount() >= Count(toilets.DirtyToilets) ||
                       !carrier.HoldsNothingBut(&PlayerController::tissueRoll_inhandList);
            });
        }
    }

    /// Whether the rest of his order can be carried from the nearest machine before he leaves.
    const DeliveryGuyController* RiderWorthServing() const {
        /// Taking a load at the machine and handing it over.
        constexpr float kHandlingSeconds = 2.5f;
        // A trip is the way there and back plus handling, and the number of trips is rounded up.
        // For 7 donuts with a capacity of 3 that is (7 + 2) / 3 = 3 trips; at distance 8 and speed
        // 4 each takes 4 + 2.5 = 6.5 seconds, so he needs 19.5 seconds left.
        const DeliveryGuyController* rider = shop.WaitingRider();
        if (!rider) return nullptr;
        float nearest = std::numeric_limits<float>::max();
        for (const PickArea* area : shop.machines) {
            if (area->IsLive() && dynamic_cast<const DonutPickBehaviour*>(area))
                nearest = std::min(nearest, Distance(area->Owner(), rider->Owner()));
        }
        // If no donut machine is live, nearest is still the largest float, the trip overflows to
        // infinity and the rider is not served.
        const float trip = 2 * nearest / game.boosterController->thirdPersonController->moveSpeed + kHandlingSeconds;
        const int trips = (rider->TotalDonutRequired + hands.Capacity() - 1) / hands.Capacity();
        return static_cast<float>(trips) * trip <= SecondsLeft(*rider) ? rider : nullptr;
    }

    /// As his countdown shows it.
    static float SecondsLeft(const DeliveryGuyController& rider) {
        // "1:05" gives 65. Text that does not begin with a number leaves both at 0, which reads as
        // no time left, so the rider is not worth starting on.
        int minutes = 0;
        int seconds = 0;
        std::sscanf(rider.timerText->GetText().c_str(), "%d:%d", &minutes, &seconds);
        return static_cast<float>(minutes * 60 + seconds);
    }

    const ShopView& shop;
    Moves& moves;
    Errands& errands;
    // Declared before hands, which is initialised from it. A Round can therefore be made only
    // while the GameManager and its player exist.
    const GameManager& game = *GameManager::instance;
    const PlayerController& hands = *game.playerController;
};

}  // namespace

void ListChores(const ShopView& shop, Moves& moves, Errands& errands) {
    Round(shop, moves, errands).List();
}

}  // namespace brumvale
