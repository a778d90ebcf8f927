/*
 * Rolls at a steady interval for a phone call or a sleeping diner, and only raises flags that let
 * one happen. Each kind resets the other's run count, which keeps either from coming more than
 * three times in a row.
 */
#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/customers/CafeCounter.h"
#include "game/customers/QueueCounter.h"

namespace brumvale {

// The scene hub's incident roll: phone calls in the donut line, and diners who fall asleep.

namespace {

constexpr int kFirstIncidentLevel = 2;
constexpr int kMostOfOneKindInARow = 3;
constexpr float kQuietAfterCall = 120;

}  // namespace

Routine GameManager::HandleRandomSelection() {
    const Seconds wait{randomSelectionInterval};
    while (true) {
        co_await wait;
        if (playerCurrentLevel < kFirstIncidentLevel) continue;

        // The draw only favours a call: if it comes up 0 during a call or after three in a row,
        // sleep is tried instead.
        if (Random::Range(0, 1) == 0 && !isAnyNpcCalling && callCount < kMostOfOneKindInARow) {
            ++callCount;
            sleepCount = 0;
            queueCounter->canCall = isAnyNpcCalling = true;
        } else if (!isAnyNpcSleeping && sleepCount < kMostOfOneKindInARow) {
            ++sleepCount;
            callCount = 0;
            StartNpcSleep();
        }
    }
}

void GameManager::StartNpcSleep() {
    if (cafeCounter->AvailableTablesForDinning.empty()) return;
    Random::Pick(cafeCounter->AvailableTablesForDinning)->canSleep = isAnyNpcSleeping = true;
}

void GameManager::StopNpcCall() {
    Invoke(&GameManager::StopNpcCallCo, kQuietAfterCall);
}

}  // namespace brumvale
