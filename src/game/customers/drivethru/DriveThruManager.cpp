/*
 * Runs the line of cars at the window and the sale to the first of them. Queue points call LineUp,
 * which stops a car and opens the next point. FixedUpdate starts a hand-over when there are staff,
 * stock and a car; the box flies to the front car, and Hidebox either allows the next box or lets
 * the car pay and the line move up. triggerOnce stays set from the start of a hand-over until its
 * box has landed or the line has settled, so that one runs at a time.
 */
#include "game/customers/drivethru/DriveThruManager.h"

#include "engine/core/Lists.h"
#include "engine/navigation/SplineFollower.h"
#include "game/customers/drivethru/BoxJump.h"
#include "game/customers/drivethru/BoxStackCounter.h"
#include "game/floor/MoneyStockPile.h"

namespace brumvale {
namespace {

constexpr float kHandOverDelay = 1.3f;
constexpr float kRingSeconds = 0.4f;
constexpr float kRingLead = 0.1f;
constexpr float kThrowDelay = 0.2f;
constexpr float kPaySeconds = 0.5f;
constexpr float kReopenDelay = 1;
constexpr float kBetweenCars = 0.3f;
constexpr float kSettleSeconds = 1.25f;

void SetDriving(const carDetails& car, bool driving) {
    car.Owner().Get<SplineFollower>()->SetEnabled(driving);
}

}  // namespace

void DriveThruManager::Start() {
    for (const auto& car : carDetails) car->Owner().SetActive(true);
}

// The type needs its namespace here because the class has a member of the same name.
void DriveThruManager::LineUp(brumvale::carDetails& car) {
    SetDriving(car, false);
    // A car that moves up reaches a queue point again; it is stopped, but keeps its place and its
    // order.
    if (!Contains(DriveThruQueueLine, &car)) {
        car.TotalBoxRequired = car.initialBoxRequirement = kBoxesPerCar;
        DriveThruQueueLine.emplace_back(car);
    }
    DriveThruQueueLine.front()->ShowCanvas();
    if (currentTriggerIndex < Count(TriggerPoints)) TriggerPoints[currentTriggerIndex++]->SetActive(true);
}

void DriveThruManager::FixedUpdate() {
    if (!IsStaffed()) {
        EmptyRing();
    } else if (HasStock() && !DriveThruQueueLine.empty() && !triggerOnce) {
        StartRoutine(CheckBoxDelivery());
    }
    PullPlayer();
}

bool DriveThruManager::HasStock() const {
    return !boxStackCounter->boxAvailableList.empty();
}

Routine DriveThruManager::CheckBoxDelivery() {
    triggerOnce = true;
    co_await Seconds{kHandOverDelay};

    EmptyRing();
    // Staff may have left or the stock gone during the 1.3 seconds. Clearing triggerOnce lets
    // FixedUpdate try again.
    if (!HasStock() || !IsStaffed()) {
        triggerOnce = false;
        co_return;
    }
    FillRing(kRingSeconds);
    co_await Seconds{kRingLead};

    PlaySellSound();
    HandleBoxDroppingAnimation();
}

void DriveThruManager::HandleBoxDroppingAnimation() {
    Object& box = *TakeLast(boxStackCounter->boxAvailableList);
    BoxJump(box, DriveThruQueueLine.front()->Owner().Position(), kThrowDelay, [this, &box] { Hidebox(box); });
}

void DriveThruManager::Hidebox(Object& box) {
    // Still the car the box was thrown at, since the front is removed only in ResetQueuePos, while
    // triggerOnce is set.
    brumvale::carDetails& car = *DriveThruQueueLine.front();
    --car.TotalBoxRequired;
    car.ShowCount();
    // Each box is stored as it lands, so that a restart between the two boxes of a car keeps the first; the bills come
    // when the car pays.
    _moneyStockPile->Credit(1, 0);
    box.Destroy();
    if (car.TotalBoxRequired > 0) {
        triggerOnce = false;
        return;
    }
    car.HideCanvas();
    StartRoutine(ResetQueuePos());
}

/// The served car pays and leaves, and the others move up one after the other.
Routine DriveThruManager::ResetQueuePos() {
    // Uses the initial number, as TotalBoxRequired has been counted down to zero.
    _moneyStockPile->EarnedMoney(DriveThruQueueLine.front()->initialBoxRequirement);
    co_await Seconds{kPaySeconds};

    SetActive(TriggerPoints, false);
    ScoreSale();
    // The next car to line up thus opens the second point, TriggerPoints[1].
    currentTriggerIndex = 1;
    SetDriving(*TakeFirst(DriveThruQueueLine), true);
    Invoke(&DriveThruManager::ActivateTrigger, kReopenDelay);

    // A copy, because a car that lines up during the pauses is added to DriveThruQueueLine, which
    // would upset a loop over it.
    const auto waiting = DriveThruQueueLine;
    for (const auto& car : waiting) {
        SetDriving(*car, true);
        co_await Seconds{kBetweenCars};
    }
    // With three cars waiting, serving resumes 2.15 seconds after the paid car set off: three
    // pauses of 0.3, then 1.25.
    co_await Seconds{kSettleSeconds};
    triggerOnce = false;
}

}  // namespace brumvale
