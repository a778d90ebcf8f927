/*
 * Takes a dine-in customer from the line to its seat and out again. An arrival lands in
 * OnTargetReached, where NpcActiveState tells whether the place was a slot, a chair or the exit.
 * At the table the customer puts its own order down or is handed donuts, and the one who fills the
 * table starts the meal. A phone call swaps the state for ReceivingCall, and hanging up puts the
 * line state back before the queue moves again.
 */
#include "game/customers/NpcController.h"

#include "engine/core/Lists.h"
#include "engine/timing/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/customers/PizzaCafeCounter.h"
#include "game/customers/PizzaQueueCounter.h"
#include "game/customers/QueueCounter.h"
#include "game/customers/TableManager.h"
#include "game/customers/toilets/NpcControllerForToilets.h"
#include "game/meta/guidance/Tutorial.h"

namespace brumvale {

void NpcController::ShowCanvas(Bubble code) {
    switch (code) {
        case Bubble::Order:
            bubble.donutrequired_text->SetText(std::to_string(TotalDonutRequired));
            bubble.pizzarequired_text->SetText(std::to_string(TotalPizzaRequired));
            // The initial amount decides the card, since the remaining one falls to zero as the
            // order is served.
            return bubble.ShowOnly(initialDonutRequirement > 0 ? bubble.ScoreCard : bubble.ScoreCardPizza);
        case Bubble::Phone:
            return bubble.ShowOnly(bubble.Cellphone, bubble.radial);
        case Bubble::Sleep:
            return bubble.ShowOnly(bubble.Sleep, bubble.radial);
        case Bubble::NoSeat:
            return bubble.ShowOnly(bubble.noSeat);
        case Bubble::Angry:
            return bubble.ShowOnly(bubble.angry);
        case Bubble::WakeUp:
            return bubble.ShowOnly(bubble.wakeUp);
    }
}

void NpcController::OnTargetReached() {
    switch (NpcActiveState) {
        case ActiveState::GoingTowardsQueueCounter:
            // At a slot further back nothing changes, so the next step forward is tested here
            // again.
            if (!IsHeadingForHeadOfLine()) break;
            ShowCanvas(Bubble::Order);
            NpcActiveState = ActiveState::GoingTowardsQueueTop;
            if (!Kind().servedAtTable) mNpcAnimationController->PlayHoldingAnimation();
            TakeHeadOfLine();
            break;
        case ActiveState::GoingTowardsQueueTop:
            topQueueReaced = true;
            break;
        case ActiveState::GoingTowardTable:
            ReachedTable();
            break;
        case ActiveState::GoingTowardExitFromTable:
            Leave();
            break;
        case ActiveState::ReachedTable:
        case ActiveState::ReceivingCall:
            break;
    }
}

bool NpcController::IsHeadingForHeadOfLine() const {
    const GameManager& game = *GameManager::instance;
    return Target() == game.queueCounter->BuyerLinePos.front() ||
           Target() == game.pizzaCafeCounter->pizzaQueueCounter->BuyerLinePos.front();
}

void NpcController::ReachedTable() {
    TableManager& table = *selectedTable;
    NpcActiveState = ActiveState::ReachedTable;
    SitOn(*table._availableChairs.at(chairIndex));
    mNpcAnimationController->PlaySitAnimation();
    isOnce = false;

    Introduce(IntroAt::Seat);
    if (Kind().servedAtTable) {
        // This customer takes the whole table: with no seats left, NpcStartEating goes ahead once
        // the last donut is handed over.
        table._remainingSeats = 0;
        veloggerTrigger->SetActive(true);
        ShowCanvas(Bubble::Order);
        return;
    }
    Handles<Object>& items = OrderOf(table.isPizzaTable ? kPizzas : kDonuts).inHand;
    while (!items.empty()) table.PutDownOwnOrder(*TakeLast(items));
    // The new diner is counted first: at four seats the first to sit leaves 3 and the fourth
    // leaves 0, which lets NpcStartEating through.
    table._remainingSeats = table._totalSeats - ++table.peopleOnSeats;
    NpcStartEating();
}

void NpcController::GiveDonutToVelogger(Object& donut) {
    selectedTable->SnapToTableStack(donut);
    // With an order of 3 the card shows 2, then 1, and the third donut goes on to start the meal.
    if (--TotalDonutRequired > 0) return ShowCanvas(Bubble::Order);
    ++selectedTable->peopleOnSeats;
    veloggerTrigger->SetActive(false);
    NpcStartEating();
    HideCanvas();
}

void NpcController::NpcStartEating() {
    // `isOnce` is tested last, so a diner who sits down while seats are free does not use it up.
    if (selectedTable->_remainingSeats == 0 && !std::exchange(isOnce, true)) selectedTable->StartEating();
}

void NpcController::HeadForExit(Object& exit) {
    Detach();
    NpcActiveState = ActiveState::GoingTowardExitFromTable;
    SetTarget(&exit);
}

void NpcController::SwitchToToiletTrip() {
    SetEnabled(false);
    npcControllerForToilets->SetEnabled(true);
    npcControllerForToilets->HeadForToilets();
}

void NpcController::DestroyNPC() {
    // The hub runs the timer, because this customer is destroyed right after.
    if (Kind().ask) GameManager::instance->Invoke(Kind().ask, Kind().respawnDelay);
    Owner().Destroy();
}

void NpcController::Introduce(IntroAt moment) {
    if (Kind().introAt == moment) (*GameManager::instance->tutorial.*Kind().intro)(Owner());
}

void NpcController::StartReceivingCall() {
    // Still set between hanging up and the line's restart, so no second call can begin in that
    // gap.
    if (isReceivingCall) return;
    isReceivingCall = hasRecievedCall = true;
    NpcActiveState = ActiveState::ReceivingCall;
    mNpcAnimationController->PlayCallingAnimation();
    ShowCanvas(Bubble::Phone);
    callTrigger->SetActive(true);
    callCountdown = StartRoutine(CallCountdown());
}

Routine NpcController::CallCountdown() {
    SoundManager::Play(&SoundClips::phoneRing);
    // A paused frame adds nothing, so the call waits without ending.
    for (float timePassed = 0; timePassed < callDuration; timePassed += pauseTimer ? 0 : Time::Delta())
        co_await NextFrame{};
    HangUp();
}

void NpcController::HangUp() {
    // The state must be back to GoingTowardsQueueCounter before the line moves, or the caller's
    // arrival at the first slot would be ignored.
    StopReceivingCall();
    GameManager::instance->queueCounter->ResumeQueueFromCaller();
    GameManager::instance->StopNpcCall();
}

// `isReceivingCall` stays set until the line resumes.
void NpcController::StopReceivingCall() {
    NpcActiveState = ActiveState::GoingTowardsQueueCounter;
    mNpcAnimationController->PlayIdleAnimation();
    HideCanvas();
    callTrigger->SetActive(false);
    StopRoutine(callCountdown);
}

}  // namespace brumvale
