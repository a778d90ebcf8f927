/*
 * Plays out the nap of a diner at the table, with its two endings. A countdown wakes the diner
 * when its time is up, while a player who stays in the volume long enough stops that countdown and
 * sets off a timed wake-up animation. Both ways meet in WakeUpNPC, which sends the diner out and
 * then dirties the table. The sleeper is wakeable for as long as the countdown runs.
 */
#include "engine/core/Log.h"
#include "game/core/SoundManager.h"
#include "game/core/Tags.h"
#include "game/customers/IncidentReward.h"
#include "game/customers/NpcController.h"
#include "game/customers/TableManager.h"
#include "game/floor/PlayerTriggerDetection.h"

namespace brumvale {

// A diner who falls asleep keeps the table until it wakes by itself, or the player wakes it for a reward.

namespace {

constexpr float kSleepSeconds = 20;
constexpr float kShakeSeconds = 1.3f;
constexpr float kWakingSeconds = 1.15f;
constexpr float kEmojiSeconds = 3;
constexpr Seconds kBeforeTrash{1};

}  // namespace

/// Null again as soon as it is being woken.
NpcController* TableManager::Sleeper() const {
    return IsRunning(sleepCountdown) ? sleepingNPC.Get() : nullptr;
}

Routine TableManager::SleepingNPCBehavior() {
    sleepingNPC->mNpcAnimationController->PlaySleepingAnimation();
    sleepingNPC->ShowCanvas(Bubble::Sleep);
    // Time stands still while the player is in the volume: after a hold broken off at two seconds,
    // the diner wakes 22 seconds after falling asleep, not 20.
    for (float sleepTimer = 0; sleepTimer < kSleepSeconds; sleepTimer += pauseTimer ? 0 : Time::Delta())
        co_await NextFrame{};
    Log::Info("playerTriggeredWakeUp SleepingNPCBehavior");
    StartRoutine(WakeUpNPC());
}

void TableManager::OnTriggerStay(Object& other) {
    if (!Sleeper() || !other.HasTag(Tags::Player)) return;
    pauseTimer = true;
    if (!timerToCancelCall.Advance(*sleepingNPC->bubble.radialFill)) return;

    // From here on Sleeper() is null, so a player who stays in the volume cannot complete a second
    // hold.
    StopRoutine(sleepCountdown);
    ResetHold();
    sleepingNPC->HideCanvas();
    SoundManager::Play(&SoundClips::wakeUp);
    GameManager::instance->playerTriggerDetection->StartWakeUp();
    Invoke(&TableManager::PlayWakeUpAnimation, kShakeSeconds);
}

void TableManager::OnTriggerExit(Object& other) {
    if (Sleeper() && other.HasTag(Tags::Player)) ResetHold();
}

void TableManager::ResetHold() {
    pauseTimer = false;
    timerToCancelCall.Reset(*sleepingNPC->bubble.radialFill, false);
}

void TableManager::PlayWakeUpAnimation() {
    sleepingNPC->mNpcAnimationController->PlayWakingUpAnimation();
    Invoke(&TableManager::EndSleep, kWakingSeconds);
}

// Runs 2.45 seconds after the hold is complete (1.3 + 1.15). A diner who wakes by itself does not
// pass through here and brings no reward.
void TableManager::EndSleep() {
    StartRoutine(WakeUpNPC());
    PayIncidentReward();
}

Routine TableManager::WakeUpNPC() {
    Log::Info("WakeUpNPC SLEEP");
    // Has to precede the exchange, because ResetHold reaches the gauge through sleepingNPC.
    ResetHold();
    tempSleeping = std::exchange(sleepingNPC, nullptr);
    tempSleeping->ShowCanvas(Bubble::WakeUp);
    Invoke(&TableManager::HideWakeUpEmoji, kEmojiSeconds);
    tempSleeping->HeadForExit(Exit());
    tempSleeping->agent->canMove = true;

    co_await kBeforeTrash;
    ActivateTrash();
    co_await SetChairDirty();
}

void TableManager::HideWakeUpEmoji() {
    // The diner has been walking out for three seconds and may be gone already.
    if (tempSleeping) tempSleeping->HideCanvas();
}

}  // namespace brumvale
