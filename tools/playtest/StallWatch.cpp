/*
 * Samples the scene at intervals and reports whatever stands still without an excuse. Look walks
 * the active objects, turns each live component of a known kind into a Status through the StatusOf
 * overloads, and passes it to Note. Note holds one record per object in watched_ and compares the
 * new state and position with it. The state text does two jobs: a change in it counts as progress,
 * and it becomes the report line. The overloads read singletons such as GameManager::instance, so
 * Look asks nothing while the shop is loading.
 */
#include "playtest/StallWatch.h"

#include <fmt/format.h>

#include "engine/timing/Time.h"
#include "game/core/GameManager.h"
#include "game/customers/PizzaCafeCounter.h"
#include "game/customers/PizzaQueueCounter.h"
#include "game/customers/QueueCounter.h"
#include "game/customers/delivery/DeliveryGuyController.h"
#include "game/customers/drivethru/BoxStackCounter.h"
#include "game/customers/drivethru/DriveThruManager.h"
#include "game/customers/drivethru/carDetails.h"
#include "game/customers/takeaway/PickUpQueueCounter.h"
#include "game/customers/toilets/NpcControllerForToilets.h"
#include "game/customers/toilets/ToiletsManager.h"
#include "game/floor/kitchen/PickUpStackCounter.h"
#include "game/floor/kitchen/ProductMaker.h"
#include "game/staff/AITaskManager.h"
#include "game/staff/AITaskManagerPizzaCycle.h"
#include "game/staff/CleaningBotTaskManager.h"
#include "playtest/ShopView.h"

namespace brumvale {
namespace {

// Also the amount each unexcused look adds to a record, so 60 / 3 = 20 such looks make a stall.
constexpr float kLookInterval = 3;
constexpr float kStallSeconds = 60;
// Measured from the recorded position, not from the last look, so slow movement adds up: at 0.2 a
// look, the second look finds 0.4 and counts it as progress.
constexpr float kSamePlace = 0.3f;

/// What someone is doing, and whether it has a reason to stand still. A change of state is progress.
struct Status {
    std::string state;
    bool excused;
};

template <class Enum>
int Number(Enum state) {
    return static_cast<int>(state);
}

// A customer without a target has not arrived, and so gets no excuse from a line.
bool HasArrived(const WalkingCustomer& customer) {
    return customer.Target() && Distance(customer.Owner(), *customer.Target()) < 1;
}

/// Behind the head one waits for the line to move, and the head for a seller and for `stock`.
template <class Counter, class Customer>
bool WaitsInLine(const Counter& counter, const Customer& customer, bool stock) {
    const int place = IndexOf(counter.QueueLine, &customer);
    // An index equal to the count means the customer is not in this line. Neither that nor walking
    // towards a place in it is an excuse.
    if (place == Count(counter.QueueLine) || !HasArrived(customer)) return false;
    return place > 0 || customer.isReceivingCall || !counter.IsStaffed() || !stock;
}

bool WaitsAt(const DineInCounter& counter, const NpcController& diner) {
    const auto& tables = counter.cafeCounter->AvailableTablesForDinning;
    // A diner whose kind takes a whole table needs one with no seat in use; for others any listed
    // table will do. If the only table has _currentSeatNo 1, the first kind may go on waiting and
    // the second may not.
    const bool hasSeat = std::ranges::any_of(
        tables, [&](const auto& table) { return !diner.Kind().wholeTable || table->_currentSeatNo == 0; });
    if (Contains(counter.WaitingForTableAvailablity, &diner)) return !hasSeat;
    // A diner served at the table passes true for stock, so an empty counter does not excuse it at
    // the head of the line.
    return WaitsInLine(counter, diner, counter.HasStock() || diner.Kind().servedAtTable);
}

Status StatusOf(const NpcController& diner) {
    const GameManager& game = *GameManager::instance;
    // The selected table counts only once the diner has reached it. Before that the pointer is
    // null and the two lines decide.
    const TableManager* table =
        diner.NpcActiveState == NpcController::ActiveState::ReachedTable ? diner.selectedTable.Get() : nullptr;
    const bool excused =
        table ? table->_remainingSeats > 0 || diner.TotalDonutRequired > 0 || table->Sleeper() == &diner
              : WaitsAt(*game.queueCounter, diner) || WaitsAt(*game.pizzaCafeCounter->pizzaQueueCounter, diner);
    // The amount still wanted is part of the text, so each item handed over restarts the clock
    // even though the diner does not move.
    return {fmt::format("diner in state {} wanting {}", Number(diner.NpcActiveState),
                        diner.TotalDonutRequired + diner.TotalPizzaRequired),
            excused};
}

Status StatusOf(const NpcControllerForToilets& diner) {
    const ToiletsManager& toilets = *GameManager::instance->toiletsManager;
    return {fmt::format("toilet user in state {}", Number(diner.NpcActiveState)),
            Contains(toilets.QueueLine, &diner) && !toilets.GetFreeToilet()};
}

Status StatusOf(const PickUpCustomerController& customer) {
    const PickUpStackCounter& shelf = *GameManager::instance->pickUpStackCounter;
    // A customer who wants both products is judged by the pizzas until none are required, then by
    // the donuts.
    const auto& stock = customer.TotalPizzaRequired > 0 ? shelf.pizzaAvailableList : shelf.donutAvailableList;
    return {fmt::format("take-away customer wanting {}", customer.TotalDonutRequired + customer.TotalPizzaRequired),
            WaitsInLine(*shelf.pickUpQueueCounter, customer, !stock.empty())};
}

Status StatusOf(const DeliveryGuyController& rider) {
    return {fmt::format("rider in state {}", Number(rider.NpcActiveState)), rider.isWaiting()};
}

template <typename Task>
Status StatusOf(const AITaskManager& employee, const TaskCycle<Task>& cycle, const char* wing) {
    using Tasks = WingTasks<Task>;
    const bool picking = cycle.currentTaskState == Tasks::kPick || cycle.currentTaskState == Tasks::kPickAgain;
    // An empty machine excuses the employee only while it stands within 1 of that machine's spot;
    // an empty machine elsewhere does not count.
    const bool starved = std::ranges::any_of(cycle.machines, [&](const auto& machine) {
        return Distance(*machine.spot, employee.Owner()) < 1 && machine.maker->products.empty();
    });
    const PlayerController& hands = *employee.player;
    // With the load in the text, going from 2 to 3 items held is progress for an employee who
    // stays at one machine.
    return {fmt::format("{} employee in task {} holding {}", wing, Number(cycle.currentTaskState),
                        hands.donutCount() + hands.pizzaCount() + hands.boxCount()),
            employee.isSleeping || (picking && starved)};
}

Status StatusOf(const AITaskManager& employee) {
    const AITaskManagerPizzaCycle& pizzaCycle = *employee.aiTaskManagerPizzaCycle;
    // An enabled pizza cycle takes precedence. Otherwise the employee itself is passed as the
    // donut cycle.
    if (pizzaCycle.IsEnabled()) return StatusOf(employee, pizzaCycle, "pizza");
    return StatusOf(employee, employee, "donut");
}

// Having no dirty tables excuses the robot only at its starting place, so one that stops on the
// way back is still noticed.
Status StatusOf(const CleaningBotTaskManager& robot) {
    return {fmt::format("robot in task {}", Number(robot.currentTaskState)),
            GameManager::instance->cafeCounter->DirtyTables.empty() &&
                Distance(robot.Owner(), *robot.initialTransform) < 1};
}

Status StatusOf(const carDetails& car) {
    const DriveThruManager& window = *DriveThruManager::instance;
    const int place = IndexOf(window.DriveThruQueueLine, &car);
    const bool unserved = place > 0 || !window.IsStaffed() || window.boxStackCounter->boxAvailableList.empty();
    // A car outside the line gets an index equal to the count, which may make `unserved` true; the
    // comparison with the count keeps that from excusing it.
    return {fmt::format("car wanting {}", car.TotalBoxRequired), place < Count(window.DriveThruQueueLine) && unserved};
}

/// The status of a component that is any of `Kinds`.
template <class... Kinds>
std::optional<Status> StatusIfAny(const Component& component) {
    std::optional<Status> status;
    // A cast that does not match gives null and leaves the status alone. If several kinds match,
    // the last one in the list wins.
    const auto ask = [&](const auto* mover) {
        if (mover) status = StatusOf(*mover);
    };
    (ask(dynamic_cast<const Kinds*>(&component)), ...);
    return status;
}

}  // namespace

std::vector<std::string> StallWatch::Look() {
    std::vector<std::string> stalls;
    // Returning before nextLook_ moves lets the first look happen as soon as loading ends.
    if (Time::Now() < nextLook_ || shop_.IsLoading()) return stalls;
    nextLook_ = Time::Now() + kLookInterval;

    // Drops the records whose object handle has become null, so that the list does not grow with
    // everyone who leaves.
    std::erase_if(watched_, [](const Watched& watched) { return !watched.object; });
    Scene::Root().Visit([&](Object& object) {
        // Everything that moves by itself has more to it than a mesh.
        if (!object.IsActive() || object.Components().size() < 2) return;
        for (const auto& component : object.Components()) {
            if (!component->IsLive()) continue;
            const auto status =
                StatusIfAny<NpcController, NpcControllerForToilets, PickUpCustomerController, DeliveryGuyController,
                            AITaskManager, CleaningBotTaskManager, carDetails>(*component);
            if (status) Note(object, status->state, status->excused, stalls);
        }
    });
    return stalls;
}

// Records are found by object, not by component, so this relies on an object having a single
// component of the watched kinds; differing texts would replace each other's record.
void StallWatch::Note(Object& object, const std::string& state, bool excused, std::vector<std::string>& stalls) {
    const Vec3 position = object.Position();
    auto watched = std::ranges::find_if(watched_, [&](const Watched& entry) { return entry.object == &object; });
    // The iterator must be taken from insert, which may move the vector's storage. A new record
    // matches itself below, so an unexcused first look already adds 3 seconds.
    if (watched == watched_.end()) watched = watched_.insert(watched, {object, position, state});

    // Replacing the whole record also sets stuckSeconds back to 0, which lets the same object be
    // reported again later.
    if (watched->state != state || glm::distance(watched->position, position) > kSamePlace) {
        *watched = {object, position, state};
    } else if (!excused && watched->stuckSeconds < kStallSeconds) {
        // An excused look neither adds nor clears time: 30 seconds stuck, a long excuse and 30
        // more seconds stuck make a stall. Once the total reaches 60 the condition above fails, so
        // each stall gives one line.
        watched->stuckSeconds += kLookInterval;
        if (watched->stuckSeconds >= kStallSeconds)
            stalls.push_back(fmt::format("{} at ({:.1f}, {:.1f})", state, position.x, position.z));
    }
}

}  // namespace brumvale
