#pragma once

#include "engine/core/Log.h"
#include "game/expansion/stations/MachineStation.h"
#include "game/expansion/stations/PizzaMachineUpgradeManager.h"

namespace brumvale {

/// The station of a pizza oven.
class PizzaMachineManager : public MachineStation {
public:
    void ShowUpgradePanel() override { PizzaMachineUpgradeManager::instance->ShowCanvas(*this); }

    std::vector<int>& pizzaMakingValue = makingValue;

private:
    void Start() override {
        MachineStation::Start();
        if (IsBought()) Log::Error("Is purchaed");
    }
};

}  // namespace brumvale
