/*
 * Runs the donut line and the phone calls that hold it up. Once `canCall` is set, Update keeps
 * trying to start a call until one rings or the line proves too short. During the call
 * ReleasePositionStep4 makes those behind the caller grumble, and ResumeQueueFromCaller ends the
 * hold once no release is running.
 */
#include "game/customers/QueueCounter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/floor/kitchen/DonutStackCounter.h"
#include "game/meta/guidance/Tutorial.h"

namespace brumvale {
namespace {

constexpr Seconds kPlayerServes{0.75f};
constexpr Seconds kManagerServes{1.25f};
constexpr Seconds kAfterPayment{0.25f};

constexpr int kShortestLineForCall = 5;
constexpr float kResumeRetryDelay = 0.25f;
/// A line this long goes on grumbling after the call.
constexpr int kCrowd = 10;

}  // namespace

QueueCounter::QueueCounter() : DineInCounter(kDonuts, {kPlayerServes, kManagerServes, kAfterPayment}) {}

Handles<Object>& QueueCounter::Pan() const {
    return donutStackCounter->donutAvailableList;
}

void QueueCounter::OnItemSold() {
    GameManager::instance->tutorial->OnDonutSold();
}

void QueueCounter::Update() {
    DineInCounter::Update();
    if (canCall) StartArmedCall();
}

void QueueCounter::StartArmedCall() {
    if (HasCallAlreadyStarted()) {
        // A call started below is noticed here on the next update, and that is when `canCall` is
        // dropped.
        canCall = false;
    } else if (Count(QueueLine) < kShortestLineForCall) {
        canCall = GameManager::instance->isAnyNpcCalling = false;
    } else if (NpcController& drawn = *QueueLine[Random::Range(1, kShortestLineForCall - 1)]; !drawn.hasRecievedCall) {
        // The draw takes places 1 to 4, never the head of the line. If that customer has had a
        // call, `canCall` stays set and the next update draws again.
        drawn.StartReceivingCall();
        GameManager::instance->tutorial->ShowCallTutorial(drawn.Owner());
    }
}

void QueueCounter::ReleasePositionStep4() {
    DineInCounter::ReleasePositionStep4();

    // Without a caller this lies past the end, so neither the loop nor the sound runs. In a
    // standing line of 8 with the caller at 3, places 4 to 7 turn angry, and 4 and 6 show the
    // bubble.
    const int behindCaller = CallerIndex() + 1;
    for (int k = behindCaller; k < Count(QueueLine); ++k) {
        NpcController& customer = *QueueLine[k];
        if (!customer.IsStanding()) continue;
        customer.mNpcAnimationController->PlayAngryAnimation();
        if (k % 2 == 0) {
            customer.ShowCanvas(Bubble::Angry);
        } else {
            customer.HideCanvas();
        }
    }
    if (behindCaller < Count(QueueLine) && !audioSource->IsPlaying()) {
        audioSource->clip = SoundManager::instance->clips.angryCrowd;
        audioSource->Play();
    }
}

void QueueCounter::ResumeQueueFromCaller() {
    if (inReleasePosition) {
        Invoke(&QueueCounter::ResumeQueueFromCaller, kResumeRetryDelay);
    } else {
        ResumeQueue();
    }
}

void QueueCounter::ResumeQueue() {
    canCall = false;
    if (!HasCallAlreadyStarted()) return;
    // Looked up once, because clearing `isReceivingCall` below removes the caller's mark.
    const int callerIndex = CallerIndex();
    QueueLine[callerIndex]->mNpcAnimationController->StopPlayingCallingAnimation();
    QueueLine[callerIndex]->isReceivingCall = false;
    for (int k = callerIndex; k < Count(QueueLine); ++k) {
        QueueLine[k]->mNpcAnimationController->PlayWalkAnimation();
        SendToSlot(k);
    }
    if (Count(QueueLine) < kCrowd) audioSource->Stop();
}

}  // namespace brumvale
