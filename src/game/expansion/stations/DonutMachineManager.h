#pragma once

#include "engine/scene/Wired.h"
#include "game/expansion/stations/DonutMachineUpgradeManager.h"
#include "game/expansion/stations/MachineStation.h"
#include "game/floor/kitchen/DonutMakerBehaviour.h"

namespace brumvale {

/// The station of a donut machine.
class DonutMachineManager : public MachineStation {
public:
    void ShowUpgradePanel() override { DonutMachineUpgradeManager::instance->ShowCanvas(*this); }

    /// It has no default model, and a set of models of its own.
    bool isLevel2 = false;
    Wired<DonutMakerBehaviour> donutMakerBehaviour;
    std::vector<int>& donutMakingValue = makingValue;

private:
    void SetSpeed(int model) override { donutMakerBehaviour->SetDonutMakingSpeed(model); }
    int& Limit() override { return donutMakerBehaviour->donutMax; }
};

}  // namespace brumvale
