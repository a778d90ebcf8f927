#pragma once

#include "engine/scene/Wired.h"
#include "game/customers/DonutHandOver.h"
#include "game/customers/NpcController.h"

namespace brumvale {

/// The volume in which the player serves a vlogger at its table.
class Velogger : public DonutHandOver {
public:
    Wired<NpcController> npcController;

private:
    int DonutsWanted() const override { return npcController->TotalDonutRequired; }
    void Give(Object& donut) override { npcController->GiveDonutToVelogger(donut); }
};

}  // namespace brumvale
