#pragma once

#include "engine/scene/Wired.h"
#include "game/customers/DineInCounter.h"

namespace brumvale {

class AudioSource;
class DonutStackCounter;

/// The donut counter. Its line is filled by the scene hub, and is the only one that phone calls hold up.
class QueueCounter : public DineInCounter {
public:
    QueueCounter();

    bool HasCallAlreadyStarted() const { return CallerIndex() < Count(QueueLine); }

    /// Lets the line move again after a call, as soon as no release is under way.
    void ResumeQueueFromCaller();

    Wired<DonutStackCounter> donutStackCounter;
    Handle<Object>& DonutStick = emptyPanSign;
    /// Plays the angry crowd.
    Wired<AudioSource> audioSource;
    /// A call is to start.
    bool canCall = false;

private:
    void Update() override;
    void ReleasePositionStep4() override;
    Handles<Object>& Pan() const override;
    void OnItemSold() override;

    void StartArmedCall();
    void ResumeQueue();
};

}  // namespace brumvale
