/*
 * Holds the settings and running tweens of an object that bobs and turns while enabled; the
 * settings are read when the tweens start, so a later change waits for the next enable.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace brumvale {

/// Bobs and turns its object without end.
class MoveAndRotate : public Component {
public:
    float moveDistance = 2;
    float moveDuration = 1;
    Vec3 rotationAngle{0};
    float rotationDuration = 2;
    bool doMove = true;
    bool doRotate = true;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void AnimateObject();

    Vec3 initialPos{0};
    TweenHandle bobbing;
    TweenHandle turning;
};

}  // namespace brumvale
