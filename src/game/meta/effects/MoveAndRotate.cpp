/*
 * Starts endless bob and turn tweens shortly after the object is enabled and ends them when it is
 * disabled, with the bob based on the local position recorded in Awake.
 */
#include "game/meta/effects/MoveAndRotate.h"

#include "engine/scene/Object.h"

namespace brumvale {

void MoveAndRotate::Awake() {
    initialPos = Owner().LocalPosition();
}

void MoveAndRotate::OnEnable() {
    constexpr float kStartDelay = 0.1f;
    Invoke(&MoveAndRotate::AnimateObject, kStartDelay);
}

void MoveAndRotate::OnDisable() {
    // A disable within the start delay would otherwise still let the tweens begin.
    CancelInvoke(&MoveAndRotate::AnimateObject);
    KillTween(bobbing);
    KillTween(turning);
}

void MoveAndRotate::AnimateObject() {
    // Killing a bob can leave the object part way up, and the next one would then swing over a
    // shorter path.
    Owner().SetLocalPosition(initialPos);
    if (doMove) {
        bobbing = Tween::MoveLocal(Owner(), initialPos + kUp * moveDistance, moveDuration)
                      .Eased(Ease::Linear)
                      .Loops(Tween::kEndless, Loop::Yoyo);
    }
    if (doRotate) {
        turning = Tween::RotateBy(Owner(), rotationAngle, rotationDuration)
                      .Eased(Ease::Linear)
                      .Loops(Tween::kEndless, Loop::Incremental);
    }
}

}  // namespace brumvale
