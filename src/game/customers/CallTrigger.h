#pragma once

#include "engine/scene/Wired.h"
#include "game/floor/HoldTimer.h"
#include "game/floor/RadialTrigger.h"

namespace brumvale {

class NpcController;

/// Ends a customer's phone call when the player has stood by for long enough.
class CallTrigger : public RadialTrigger {
public:
    void OnRadial() override;
    void StartTimer() override;
    void OffRadial() override;

    Wired<NpcController> npcController;

private:
    static constexpr float maxTimeToCancelCall = 3;
    HoldTimer timerToCancelCall{maxTimeToCancelCall};
    bool CallEnded = false;
};

}  // namespace brumvale
