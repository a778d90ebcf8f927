#pragma once

#include "game/customers/WalkingCustomer.h"

namespace brumvale {

class Toilet;

/// A diner's trip to the toilets: to the entrance, along the line, onto a toilet and out by the pizza wing's exit.
class NpcControllerForToilets : public WalkingCustomer {
public:
    enum class ActiveState {
        GoingTowardsMain,
        GoingTowardsQueue,
        GoingTowardsQueueTop,
        GoingTowardsToilet,
        ReachedToilet,
        GoingTowardExitFromToilet
    };

    /// Turns to the toilets' entrance; it sets off when its agent may move.
    void HeadForToilets();
    void ReachedGoingTowardToilet() { NpcActiveState = ActiveState::GoingTowardsToilet; }
    using WalkingCustomer::SitOn;
    void HeadForExit();

    ActiveState NpcActiveState = ActiveState::GoingTowardsMain;
    Handle<Toilet> selectedToilet;
    bool topQueueReaced = false;
    /// Waiting in the toilets' line.
    bool havingPressure = false;

private:
    void OnTargetReached() override;
    bool IsSeated() const override { return NpcActiveState == ActiveState::ReachedToilet; }
    bool IsAt(const Object& point) const;
    void JoinLine();
};

}  // namespace brumvale
