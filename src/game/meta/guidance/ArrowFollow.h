/*
 * Moves its object a share of the remaining way to the target's offset point in each late update:
 * at speed 5 and a 0.02 s frame, a tenth.
 */
#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"
#include "engine/timing/Time.h"

namespace brumvale {

/// Trails a target at an offset.
class ArrowFollow : public Component {
public:
    Wired<Object> target;
    float followSpeed = 5;
    Vec3 offset{0, 2, -5};

private:
    void LateUpdate() override {
        if (!target) return;
        Owner().SetPosition(Lerp(Owner().Position(), target->Position() + offset, followSpeed * Time::Delta()));
    }
};

}  // namespace brumvale
