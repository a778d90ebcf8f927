/*
 * Takes the rider from his arrival through the wait to his departure. Reaching his spot starts a
 * countdown and shows the order; donuts handed over raise the count until the order is complete. A
 * full order or an expired countdown both go through StopWaiting, which sends him back to where
 * riders appear, but the full order alone leads to the reward. NpcActiveState tells the two
 * arrivals apart and keeps waiting from starting or stopping twice.
 */
#include "game/customers/delivery/DeliveryGuyController.h"

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/timing/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/NumberText.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/floor/MoneyCollect.h"
#include "game/meta/guidance/Tutorial.h"

namespace brumvale {
namespace {

constexpr float kRewardDelay = 0.1f;
constexpr float kNextRiderDelay = 300;

}  // namespace

void DeliveryGuyController::OnTargetReached() {
    if (NpcActiveState == ActiveState::GoingTowardExit) {
        Leave();
    } else if (Target() == GameManager::instance->deliveryGuyDestination) {
        StartWaiting();
        FaceLikeTarget();
    }
}

void DeliveryGuyController::StartWaiting() {
    // A second arrival at the spot must not start another countdown beside the first.
    if (isWaiting()) return;
    NpcActiveState = ActiveState::WaitingAtDestination;
    mNpcAnimationController->PlayIdleAnimation();
    ShowCanvas();
    Trigger->SetActive(true);
    waitRoutine = StartRoutine(Countdown());
    GameManager::instance->tutorial->ShowDeliveryGuyutorial(Owner());
}

Routine DeliveryGuyController::Countdown() {
    for (float timePassed = 0; timePassed < waitDuration;) {
        timePassed += Time::Delta();
        timerText->SetText(CountdownText(waitDuration - timePassed));
        co_await NextFrame{};
    }
    StopWaiting();
}

void DeliveryGuyController::GiveDonutToDeliveryGuy(Object& donut) {
    donut.Destroy();
    --TotalDonutRequired;
    // With an order of 20, donuts 1 to 19 refresh the display, and the 20th ends the wait and
    // brings the reward.
    if (++donutInHand < initialDonutRequirement) return ShowCanvas();
    StopWaiting();
    // The delay of 0.1 seconds is far shorter than the second that Leave takes, so the rider still
    // exists when it is over.
    Invoke(&DeliveryGuyController::GivePlayerReward, kRewardDelay);
}

void DeliveryGuyController::StopWaiting() {
    if (!isWaiting()) return;
    HideCanvas();
    // Set before he walks off: OnTargetReached calls Leave in this state alone, and otherwise he
    // would stay standing at the exit.
    ReachedGoingTowardExit();
    mNpcAnimationController->PlayIdleAnimation();
    StopRoutine(waitRoutine);
    WalkTo(*GameManager::instance->InstantiatePos);
}

void DeliveryGuyController::GivePlayerReward() {
    // Paid for the whole order at once: 20 donuts at 10 each make 200.
    SQLiteDatabaseManager::AddMoney(initialDonutRequirement * perDonutPrice);
    GameManager::instance->moneyCollectObject->ShowCashAnimation();
}

void DeliveryGuyController::DestroyNPC() {
    // Scheduled on the GameManager, since the rider himself is destroyed on the next line and the
    // next one is due 300 seconds later.
    GameManager::instance->Invoke(&GameManager::SpwanDeliveryGuy, kNextRiderDelay);
    Owner().Destroy();
}

void DeliveryGuyController::ShowProgress(Text& text, Image& gauge) const {
    text.SetText(fmt::format("{}/{}", donutInHand, initialDonutRequirement));
    // Divided as floats, for 7 of 20 would be 0 in integers instead of 0.35.
    gauge.fillAmount = static_cast<float>(donutInHand) / static_cast<float>(initialDonutRequirement);
}

void DeliveryGuyController::ShowCanvas() {
    ShowProgress(*Donutrequired_text, *radialFill);
    scoreCanvas->SetEnabled(true);
    onOrderShown.Raise();
}

void DeliveryGuyController::HideCanvas() {
    scoreCanvas->SetEnabled(false);
    onOrderHidden.Raise();
}

}  // namespace brumvale
