/*
 * Gives the customer code one call per animation and keeps the animator behind them. Body states
 * replace one another through Play, while holding, phoning and washroom use switch a layer that
 * stays on until a later call clears it. Awake fetches the animator, so it has to run before these
 * calls.
 */
#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Animator;
class NpcController;
class NpcControllerForToilets;

enum class NpcAnimState { Idle, Walk, Run, Sit, Buffer, Dead, Angry, Sleep, WakeUp };

/// Drives the animator of a customer of any kind.
class NpcAnimationController : public Component {
public:
    void PlayIdleAnimation() { Play(NpcAnimState::Idle); }
    void PlayWalkAnimation() { Play(NpcAnimState::Walk); }
    void PlayRunAnimation() { Play(NpcAnimState::Run); }
    void PlayAngryAnimation() { Play(NpcAnimState::Angry); }
    void PlayBufferAnimation() { Play(NpcAnimState::Buffer); }
    void PlayDeathAnimation() { Play(NpcAnimState::Dead); }
    void PlaySleepingAnimation() { Play(NpcAnimState::Sleep); }
    void PlayWakingUpAnimation() { Play(NpcAnimState::WakeUp); }
    void PlaySitAnimation();

    void PlayHoldingAnimation() { SetLayer(Layer::Holding, true); }
    void StopPlayingHoldingAnimation() { SetLayer(Layer::Holding, false); }
    void PlayCallingAnimation() { SetLayer(Layer::Phone, true); }
    void StopPlayingCallingAnimation() { SetLayer(Layer::Phone, false); }
    void PlayUsingWashroom();
    void StopUsingWashroom();

    // Only a dine-in customer has these.
    Wired<NpcController> npcController;
    Wired<NpcControllerForToilets> npcControllerForToilets;

private:
    // The numbers are the animator's layer indices, passed on as they are: Holding is 1 and
    // WakingUp is 4.
    enum class Layer { Holding = 1, Phone, Washroom, WakingUp };

    void Awake() override;
    void Start() override;

    void Play(NpcAnimState state);
    void PlayAnim();
    void SetLayer(Layer layer, bool on);

    Handle<Animator> AnimatorComponent;
    NpcAnimState animState = NpcAnimState::Idle;
    // Whether the angry pose is already drawn; Walk and Run clear it.
    bool isAngry = false;
};

}  // namespace brumvale
