/*
 * Moves a customer to its target and reports each arrival once. Update watches for the moment the
 * agent reaches its end, stops it and calls OnTargetReached, where the derived class decides what
 * follows. FixedUpdate picks the walking or idle pose from canMove and keeps the velocity that
 * IsStanding tests.
 */
#include "game/customers/WalkingCustomer.h"

#include "engine/tween/Tween.h"

namespace brumvale {
namespace {

constexpr float kRemovalDelay = 1;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kSitDownSeconds = 0.2f;
constexpr float kTurnSeconds = 0.15f;
constexpr float kEffectSpacing = 1;
/// Whoever leaves goes down the steps of the way out, and is out of the way of the next one to come up.
constexpr float kStepsDepth = 1.2f;
// The square of a speed of 0.00001.
constexpr float kStandingSpeedSquared = 1e-10f;

}  // namespace

void WalkingCustomer::WalkTo(Object& target) {
    SetTarget(&target);
    agent->canMove = true;
    // Forgetting the last arrival lets Update report a new one even if the customer already stands
    // at the target.
    isAtDestination = false;
    onceIdle = true;
}

bool WalkingCustomer::IsStanding() const {
    return SquaredLength(velocity) < kStandingSpeedSquared;
}

void WalkingCustomer::Leave() {
    if (std::exchange(destroyCalled, true)) return;
    // The shrinking starts after 0.7 seconds and takes 0.3, so it ends just as the customer is
    // removed.
    Tween::Scale(Owner(), 0.0f, kShrinkSeconds).Delay(kRemovalDelay - kShrinkSeconds);
    Tween::Move(Owner(), Owner().Position() - kUp * kStepsDepth, kRemovalDelay);
    Invoke(&WalkingCustomer::DestroyNPC, kRemovalDelay);
}

void WalkingCustomer::SitOn(Object& seat) {
    Owner().SetParent(&seat);
    Tween::MoveLocal(Owner(), {}, kSitDownSeconds);
    Tween::RotateLocal(Owner(), {}, kSitDownSeconds);
}

void WalkingCustomer::FaceLikeTarget() {
    Tween::Rotate(Owner(), {0, YawOf(Target()->Rotation()), 0}, kTurnSeconds);
}

void WalkingCustomer::Update() {
    const bool wasAtDestination = std::exchange(isAtDestination, agent->reachedEnd && Target());
    if (!isAtDestination || wasAtDestination) return;
    ShowArrivalEffect();
    // Before OnTargetReached, which may call WalkTo: stopping afterwards would cancel the new
    // walk.
    agent->canMove = false;
    OnTargetReached();
}

void WalkingCustomer::FixedUpdate() {
    if (agent->canMove) {
        mNpcAnimationController->PlayWalkAnimation();
        velocity = agent->Velocity();
        onceIdle = true;
        return;
    }
    // While seated, onceIdle is left untouched, so the idle pose is still due once the customer
    // has stood up.
    if (!IsSeated() && std::exchange(onceIdle, false)) mNpcAnimationController->PlayIdleAnimation();
    velocity = {};
}

void WalkingCustomer::ShowArrivalEffect() {
    if (!endOfPathEffect || glm::distance(Owner().Position(), lastTarget) <= kEffectSpacing) return;
    lastTarget = Owner().Position();
    endOfPathEffect.Instantiate(lastTarget, Owner().Rotation());
}

}  // namespace brumvale
