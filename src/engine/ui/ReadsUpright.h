#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

/// Turns its element half around while its parents hold it more than a quarter turn from upright, as the spokes of a
/// wheel do in its lower half: so that its words never read upside down, however the wheel has come to rest.
class ReadsUpright : public Component {
public:
    void LateUpdate() override {
        const Object* parent = Owner().Parent();
        const bool upsideDown = parent && (parent->Rotation() * kUp).y < 0;
        Owner().SetLocalRotation(upsideDown ? Euler(0, 0, kHalfTurn) : kNoRotation);
    }

private:
    static constexpr float kHalfTurn = 180;
};

}  // namespace brumvale
