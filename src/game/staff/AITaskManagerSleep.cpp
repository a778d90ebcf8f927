/*
 * Runs an employee's nap from StartSleep to ResumeAfterSleep, whichever of the two cycles is at
 * work. The countdown or a slap ends it; Wake serves both, and the test of isSleeping makes a
 * second wake-up do nothing. Work starts again half a second after StopSleep, or when the slap's
 * animation calls for it.
 */
#include "engine/animation/Animator.h"
#include "engine/timing/Time.h"
#include "game/core/AnimParams.h"
#include "game/core/GameManager.h"
#include "game/staff/AITaskManager.h"
#include "game/staff/AITaskManagerPizzaCycle.h"

namespace brumvale {
namespace {

constexpr float kSecondsToComeRound = 0.5f;
constexpr float kSecondsBetweenNaps = 120;
constexpr int kSlapLayer = 2;

}  // namespace

void AITaskManager::StartSleep() {
    if (isSleeping) return;
    // One employee sleeps at a time.
    GameManager::instance->employeeCanSleep = false;
    isSleeping = true;
    BeginAtWork(DonutTask::Sleeping, PizzaTask::Sleeping);
    sleepCanvas->SetActive(true);
    sleepCountdown = StartRoutine(SleepCountdown());
}

Routine AITaskManager::SleepCountdown() {
    float timeSleepPassed = 0;
    while (!Time::Reached(timeSleepPassed, sleepDuration)) {
        co_await NextFrame{};
        // Paused frames add nothing, so the nap lasts 20 unpaused seconds by default.
        if (!pauseSleepTimer) timeSleepPassed += Time::Delta();
    }
    StopSleep();
}

void AITaskManager::StopSleep() {
    if (!isSleeping) return;
    Wake();
    Invoke(&AITaskManager::ResumeAfterSleep, kSecondsToComeRound);
}

void AITaskManager::StopSleepFromSlap() {
    if (!isSleeping) return;
    Wake();
    SetSlapped(true);
}

void AITaskManager::ResumeAfterSleep() {
    SetSlapped(false);
    BeginAtWork(WingTasks<DonutTask>::kAfterNap, WingTasks<PizzaTask>::kAfterNap);
    // The 120 s run on GameManager, not on this employee, and start only when work resumes.
    GameManager::instance->Invoke(&GameManager::EmployeeCanSleep, kSecondsBetweenNaps);
}

void AITaskManager::Wake() {
    // A slap can come before the countdown ends; left running, it could cut the next nap short.
    StopRoutine(sleepCountdown);
    isSleeping = false;
    sleepCanvas->SetActive(false);
}

void AITaskManager::SetSlapped(bool slapped) {
    animator->SetLayerWeight(kSlapLayer, slapped ? 1 : 0);
    animator->SetBool(AnimParams::Slap, slapped);
}

void AITaskManager::BeginAtWork(DonutTask inDonuts, PizzaTask inPizzas) {
    if (aiTaskManagerPizzaCycle->IsEnabled()) return aiTaskManagerPizzaCycle->Begin(inPizzas);
    Begin(inDonuts);
}

}  // namespace brumvale
