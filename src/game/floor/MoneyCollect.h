#pragma once

#include "engine/animation/Animator.h"
#include "game/core/AnimParams.h"

namespace brumvale {

/// The flurry of bills over the player when money comes in.
class MoneyCollect : public Component {
public:
    void ShowCashAnimation() { animator->SetTrigger(AnimParams::CollectCash); }

    Handle<Animator> animator;
};

}  // namespace brumvale
