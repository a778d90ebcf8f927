/*
 * Ties the shared machine logic to one pizza oven, whose PizzaMakerBehaviour receives both the
 * speed and the stock limit that MachineStation::Apply sets.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Wired.h"
#include "game/expansion/stations/MachineStation.h"
#include "game/expansion/stations/PizzaMachineUpgradeManager.h"
#include "game/floor/kitchen/PizzaMakerBehaviour.h"

namespace brumvale {

/// The station of a pizza oven.
class PizzaMachineManager : public MachineStation {
public:
    void ShowUpgradePanel() override { PizzaMachineUpgradeManager::instance->ShowCanvas(*this); }

    Wired<PizzaMakerBehaviour> pizzaMakerBehaviour;
    // A second name for the base class's list, not a copy: filling either one fills both.
    std::vector<int>& pizzaMakingValue = makingValue;

private:
    void SetSpeed(int model) override { pizzaMakerBehaviour->SetPizzaMakingSpeed(model); }
    // Returned by reference, so that the assignment in MachineStation::Apply writes straight into
    // pizzaMax.
    int& Limit() override { return pizzaMakerBehaviour->pizzaMax; }
    void Start() override {
        MachineStation::Start();
        if (IsBought()) Log::Error("Is purchaed");
    }
};

}  // namespace brumvale
