#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Wired.h"
#include "engine/timing/RunningRoutine.h"
#include "game/customers/WalkingCustomer.h"

namespace brumvale {

class Canvas;
class Image;
class Text;

/// The delivery rider, who waits a while at his spot for a bulk order of donuts and pays only if he gets them all.
class DeliveryGuyController : public WalkingCustomer {
public:
    enum class ActiveState { GoingTowardsDestination, WaitingAtDestination, GoingTowardExit };

    void ReachedGoingTowardDestination() { NpcActiveState = ActiveState::GoingTowardsDestination; }
    void ReachedGoingTowardExit() { NpcActiveState = ActiveState::GoingTowardExit; }
    bool isWaiting() const { return NpcActiveState == ActiveState::WaitingAtDestination; }
    void StartWaiting();
    void StopWaiting();
    void GiveDonutToDeliveryGuy(Object& donut);
    /// Writes "7/20" and fills the gauge that far.
    void ShowProgress(Text& text, Image& gauge) const;

    ActiveState NpcActiveState = ActiveState::GoingTowardsDestination;
    int initialDonutRequirement = 0;
    int TotalDonutRequired = 0;
    int perDonutPrice = 10;
    float waitDuration = 60;

    Wired<Canvas> scoreCanvas;
    Wired<Text> Donutrequired_text;
    Wired<Image> radialFill;
    Wired<Text> timerText;
    /// The volume of the `DeliveryTrigger`, inactive until the rider waits.
    Wired<Object> Trigger;

    /// When he starts to wait, and after each donut but the last.
    Event<> onOrderShown;
    Event<> onOrderHidden;

private:
    void OnTargetReached() override;
    void DestroyNPC() override;
    void ShowCanvas();
    void HideCanvas();
    Routine Countdown();
    void GivePlayerReward();

    int donutInHand = 0;
    RoutineHandle waitRoutine;
};

}  // namespace brumvale
