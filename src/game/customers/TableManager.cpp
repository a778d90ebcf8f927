/*
 * Runs a table through a round: seats are reserved, customers sent to chairs, food piled up and
 * eaten, and the diners sent off. EatForDuration holds the sequence from the meal on, and without
 * a sleeper it ends with trash, money and turned chairs. MarkTableClean resets the seat counts and
 * offers the table again. Food is kept in two places, the visible column and a plain count, and
 * the meal lasts until both are empty.
 */
#include "game/customers/TableManager.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/customers/PizzaCafeCounter.h"
#include "game/customers/PizzaQueueCounter.h"
#include "game/customers/QueueCounter.h"
#include "game/customers/toilets/ToiletsManager.h"
#include "game/floor/MoneyStockPile.h"
#include "game/floor/TrashProducer.h"

namespace brumvale {
namespace {

constexpr float kPizzaStep = 0.1f;
constexpr float kDonutStep = 0.15f;
/// Where the column of food stops growing, well under a diner's head: what comes after is counted.
constexpr float kTallestColumn = 0.45f;

constexpr Seconds kBeforeMeal{2};
constexpr float kFirstLevelSecondsPerItem = 0.5f;
constexpr float kFewestSecondsPerItem = 0.1f;
constexpr float kSmallTableMeal = 28;
constexpr float kSofaMeal = 20;
constexpr float kBigTableMeal = 30;
constexpr Seconds kBetweenDiners{0.05f};
constexpr Seconds kBeforeNextSleeper{1};

struct Tip {
    int units;
    int unitsPerBill;
};
// One is drawn per meal: 5 units make 2 bills and 10 make 3, as the division rounds down.
constexpr std::array<Tip, 2> kTips{{{5, 2}, {10, 3}}};

constexpr float kTidyChairYaw = -90;
constexpr float kChairTurnSeconds = 0.25f;
constexpr float kChairPushDelay = 0.3f;

bool ToiletsHaveRoom() {
    const ToiletsManager* toilets = GameManager::instance->toiletsManager;
    return toilets && toilets->CanUseToilet();
}

Tween& TurnChair(Object& chair, float yaw) {
    return Tween::RotateLocal(chair, {0, yaw, 0}, kChairTurnSeconds).Eased(Ease::Linear);
}

}  // namespace

CafeCounter& TableManager::Registry() const {
    const GameManager& game = *GameManager::instance;
    return isPizzaTable ? *game.pizzaCafeCounter : *game.cafeCounter;
}

DineInCounter& TableManager::Counter() const {
    const GameManager& game = *GameManager::instance;
    if (isPizzaTable) return *game.pizzaCafeCounter->pizzaQueueCounter;
    return *game.queueCounter;
}

Object& TableManager::Exit() const {
    const GameManager& game = *GameManager::instance;
    return isPizzaTable ? *game.pizzaCafeCounter->pizzaQueueCounter->InstantiatePos : *game.InstantiatePos;
}

void TableManager::DeleteTableFromAvailableQueue() {
    Registry().DeleteTableFromAvailableTableList(*this);
}

// The counts are reset before the table goes back on the available list, and the line is restarted
// last, when the table is listed again.
void TableManager::MarkTableClean() {
    _currentSeatNoTemp = _currentSeatNo = peopleOnSeats = 0;
    _remainingSeats = _totalSeats;
    if (std::exchange(_isDirty, false)) SetChairClean();
    Yaxis = 0;
    TableTray->SetActive(true);
    Registry().DeleteTableFromDirtyTablesList(*this);
    Registry().InsertTableInAvailableTableList(*this);
    Counter().QueueRestartWithDelay();
}

void TableManager::ReserveSeats(int seats) {
    _currentSeatNoTemp += seats;
    // Seats count from the promise, not from sitting down: on a four-seat table, two reservations
    // of 2 take it off the list.
    if (_currentSeatNoTemp >= _totalSeats) DeleteTableFromAvailableQueue();
}

void TableManager::SendToChair(NpcController& customer) {
    // Stored on the customer, who finds the same chair by it on arrival.
    customer.chairIndex = _currentSeatNo;
    IncreaseChairsNo();
    NpcUsingTable.emplace_back(customer);
    customer.WalkTo(*_availableChairs.at(customer.chairIndex));
}

void TableManager::SnapToTableStack(Object& item) {
    // Donuts go up at 0, 0.15 and 0.3 and the fourth is counted; pizzas fill five places, up to
    // 0.4. A counted item is destroyed and lives on as a number.
    if (Yaxis >= kTallestColumn) {
        ++itemsCounted;
        item.Destroy();
    } else {
        item.AttachTo(*itemPos, kUp * Yaxis);
        itemsOnTable.emplace_back(item);
        Yaxis += isPizzaTable ? kPizzaStep : kDonutStep;
    }
    ShowItemCount();
}

// On an empty donut table the first item is lifted to 0.15 and the second lands at 0.3 with no
// gap; the third is already counted.
void TableManager::PutDownOwnOrder(Object& item) {
    // Loosely while the gap leaves room for the item in the column.
    if (!isPizzaTable && Yaxis + kDonutStep < kTallestColumn) Yaxis += kDonutStep;
    SnapToTableStack(item);
}

int TableManager::ItemsLeft() const {
    return Count(itemsOnTable) + itemsCounted;
}

// The counted ones go first, so that the column stands until the last of the meal.
void TableManager::EatOne() {
    if (itemsCounted > 0) {
        --itemsCounted;
    } else {
        TakeLast(itemsOnTable)->Destroy();
    }
    ShowItemCount();
}

void TableManager::ShowItemCount() const {
    itemCount->SetActive(itemsCounted > 0);
    // The label gives the whole meal: 3 in the column and 2 counted read ×5.
    itemCountText->SetText(fmt::format("×{}", ItemsLeft()));
}

Routine TableManager::EatForDuration() {
    co_await kBeforeMeal;
    // Fixed before the first bite; worked out anew each time, it would grow as the items run out.
    const Seconds bite{SecondsPerItem()};
    while (ItemsLeft() > 0) {
        co_await bite;
        EatOne();
    }

    const Handle<NpcController> sleeper = canSleep ? Random::Pick(NpcUsingTable) : nullptr;
    // Set before the diners are dismissed, because DismissDiners passes over the sleeper by this
    // field.
    sleepingNPC = sleeper;
    co_await DismissDiners();
    if (sleeper) {
        sleepCountdown = StartRoutine(SleepingNPCBehavior());
    } else {
        ActivateTrash();
        co_await SetChairDirty();
    }
}

float TableManager::SecondsPerItem() const {
    if (GameManager::instance->playerCurrentLevel < 1) return kFirstLevelSecondsPerItem;
    const float meal = isSmallTable ? kSmallTableMeal : isSofa ? kSofaMeal : kBigTableMeal;
    // At a big table 12 items take 2.5 seconds each; 400 would take 0.075, so the floor of 0.1
    // applies and the meal outlasts its 30 seconds.
    return std::max(kFewestSecondsPerItem, meal / static_cast<float>(ItemsLeft()));
}

Routine TableManager::DismissDiners() {
    bool goneToToilet = false;
    for (NpcController* diner : NpcUsingTable) {
        co_await kBetweenDiners;
        // Taken before the sleeper is skipped, so its tip counts too. The largest one wins; they
        // are not added up.
        extraTip = std::max(extraTip, diner->Kind().extraTip);
        if (diner == sleepingNPC) continue;
        diner->HeadForExit(Exit());
        if (!goneToToilet && diner->Kind().mayUseToilets && ToiletsHaveRoom()) {
            goneToToilet = true;
            // Its place in the line is taken before the wait, in which another table could promise it too.
            diner->SwitchToToiletTrip();
            co_await kBetweenDiners;
        }
        co_await kBetweenDiners;
        // Released last, when the choice between exit and toilets is settled.
        diner->agent->canMove = true;
    }
}

void TableManager::ActivateTrash() {
    TableTray->SetActive(false);
    _trashProducer->ProduceTrash();
}

Routine TableManager::SetChairDirty() {
    MarkTableDirty();
    // `canSleep` is used up here, and the hub is told a second later if it was set.
    if (!std::exchange(canSleep, false)) co_return;
    co_await kBeforeNextSleeper;
    GameManager::instance->StopNpcSleep();
}

void TableManager::SetChairClean() {
    ResetRotate();
    NpcUsingTable.clear();
}

void TableManager::MarkTableDirty() {
    GenerateMoney();
    _isDirty = true;
    Rotate();
    Registry().InsertTableInDirtyTablesList(*this);
}

void TableManager::GenerateMoney() {
    const Tip& tip = Random::Pick(kTips);
    // Taking the extra tip resets it for the next meal. With 4 extra on the first tip, 9 units
    // make 4 bills.
    const int units = std::exchange(extraTip, 0) + tip.units;
    moneyStockPile->Credit(units, units / tip.unitsPerBill);
}

void TableManager::Rotate() {
    SoundManager::Play(&SoundClips::tableChairMovement);
    for (const auto& chair : _chairMeshes)
        TurnChair(*chair, YawOf(chair->LocalRotation()) + angle).Delay(kChairPushDelay);
}

void TableManager::ResetRotate() {
    SoundManager::Play(&SoundClips::tableChairMovement);
    // An absolute yaw, unlike the `angle` that Rotate adds, so the chairs do not drift from meal
    // to meal.
    for (const auto& chair : _chairMeshes) TurnChair(*chair, kTidyChairYaw);
}

}  // namespace brumvale
