#pragma once

#include "engine/animation/Animator.h"

namespace brumvale {

/// The flurry of bills over the player when money comes in.
class MoneyCollect : public Component {
public:
    void ShowCashAnimation() { animator->SetTrigger("CollectCash"); }

    Handle<Animator> animator;
};

}  // namespace brumvale
