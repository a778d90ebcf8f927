#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Wired.h"
#include "game/core/AnimParams.h"

namespace brumvale {

/// The flurry of bills over the player when money comes in.
class MoneyCollect : public Component {
public:
    void ShowCashAnimation() { animator->SetTrigger(AnimParams::CollectCash); }

    Wired<Animator> animator;
};

}  // namespace brumvale
