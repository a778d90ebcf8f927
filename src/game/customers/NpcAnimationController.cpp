/*
 * Turns a customer's state into animator values. Play stores the state, then PlayAnim adjusts the
 * layers and draws a pose for the "State" parameter. Carrying, phoning and washroom use go through
 * layer weights instead, so they can lie over the pose.
 */
#include "game/customers/NpcAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "game/core/AnimParams.h"
#include "game/customers/NpcController.h"
#include "game/customers/toilets/NpcControllerForToilets.h"

namespace brumvale {
namespace {

/// The values of the animator's "State" that show each `NpcAnimState`; one of them is drawn.
struct Poses {
    int first;
    int last;
};
// Indexed by the numeric value of `NpcAnimState`, so the rows must keep that enum's order: Angry
// is 6 and draws 4 or 5.
constexpr Poses kPoses[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 9}, {11, 14}, {4, 5}, {6, 6}, {7, 7}};

}  // namespace

void NpcAnimationController::Awake() {
    AnimatorComponent = Owner().Get<Animator>();
}

void NpcAnimationController::Start() {
    if (npcController) AnimatorComponent->SetBool(AnimParams::Velogger, npcController->Kind().films);
    PlayAnim();
}

void NpcAnimationController::PlaySitAnimation() {
    StopPlayingHoldingAnimation();
    Play(NpcAnimState::Sit);
}

void NpcAnimationController::PlayUsingWashroom() {
    SetLayer(Layer::Washroom, true);
    AnimatorComponent->SetBool(AnimParams::UsingWashroom, true);
}

void NpcAnimationController::StopUsingWashroom() {
    StopPlayingHoldingAnimation();
    AnimatorComponent->SetBool(AnimParams::UsingWashroom, false);
    SetLayer(Layer::Washroom, false);
}

void NpcAnimationController::Play(NpcAnimState state) {
    animState = state;
    PlayAnim();
}

void NpcAnimationController::PlayAnim() {
    SetLayer(Layer::WakingUp, animState == NpcAnimState::WakeUp);
    switch (animState) {
        case NpcAnimState::Idle:
            // Walking took the washroom layer away, so a diner who stops in the toilets' line gets
            // it back here.
            if (npcControllerForToilets && npcControllerForToilets->havingPressure) SetLayer(Layer::Washroom, true);
            break;
        case NpcAnimState::Walk:
        case NpcAnimState::Run:
            SetLayer(Layer::Washroom, false);
            isAngry = false;
            break;
        case NpcAnimState::Angry:
            // A repeated call leaves before a new pose is drawn, so an angry customer keeps its
            // pose until it walks or runs.
            if (std::exchange(isAngry, true)) return;
            break;
        default:
            break;
    }
    const Poses poses = kPoses[static_cast<int>(animState)];
    AnimatorComponent->SetInteger(AnimParams::State, Random::Range(poses.first, poses.last));
}

void NpcAnimationController::SetLayer(Layer layer, bool on) {
    AnimatorComponent->SetLayerWeight(static_cast<int>(layer), on ? 1 : 0);
}

}  // namespace brumvale
