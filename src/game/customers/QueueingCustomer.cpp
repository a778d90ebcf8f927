#include "game/customers/QueueingCustomer.h"

#include "engine/tween/Tween.h"

namespace brumvale {

void QueueingCustomer::TakeHeadOfLine() {
    constexpr float kTurnSeconds = 0.15f;
    Tween::Rotate(Owner(), {0, YawOf(Target()->Rotation()), 0}, kTurnSeconds);
    topQueueReaced = true;
}

}  // namespace brumvale
