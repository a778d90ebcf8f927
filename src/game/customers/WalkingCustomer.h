#pragma once

#include "engine/navigation/PathAgent.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Wired.h"
#include "game/customers/NpcAnimationController.h"

namespace brumvale {

/// What every customer does: walk to where it is sent, take the arrival once, and stand until it is sent on.
class WalkingCustomer : public Component {
public:
    Object* Target() const { return agent->Target(); }
    void SetTarget(Object* target) { agent->SetTarget(target); }

    /// Sets the target and lets the customer move. One who is there already arrives again.
    void WalkTo(Object& target);

    bool IsStanding() const;

    Wired<PathAgent> agent;
    Wired<NpcAnimationController> mNpcAnimationController;
    /// Made at arrivals; optional.
    Prefab endOfPathEffect;

protected:
    /// The customer has been stopped by now.
    virtual void OnTargetReached() = 0;

    /// A seated customer keeps its pose instead of standing idle.
    virtual bool IsSeated() const { return false; }

    virtual void DestroyNPC() { Owner().Destroy(); }

    /// For the arrival at the exit: removes the customer a moment later, once.
    void Leave();

    /// Stands up from a seat.
    void Detach() { Owner().SetParent(nullptr); }

    /// Becomes a child of `seat` and slides onto it, facing the way it faces.
    void SitOn(Object& seat);
    /// Turns to face the way its target does.
    void FaceLikeTarget();

private:
    void Update() override;
    void FixedUpdate() override;

    void ShowArrivalEffect();

    Vec3 velocity{0};
    Vec3 lastTarget{0};
    bool isAtDestination = false;
    bool onceIdle = true;
    bool destroyCalled = false;
};

}  // namespace brumvale
