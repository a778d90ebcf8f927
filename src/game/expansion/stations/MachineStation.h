#pragma once

#include <vector>

#include "game/expansion/stations/UpgradeStation.h"

namespace brumvale {

class ProductMaker;

/// The station of a donut machine or a pizza oven: a model sets its speed and how much it holds.
class MachineStation : public UpgradeStation {
public:
    void ActivateMachine(int machineIndex) { Choose(machineIndex); }
    /// A machine announces itself when it starts.
    void SetUpgradeTask() override {}

    Handle<ProductMaker> maker;
    /// The stock limit of each model.
    std::vector<int> makingValue;

protected:
    void Start() override;

private:
    void Apply(int model) override;
    void AnnouncePurchase() override { _upgradeTask->Purchase(); }
};

}  // namespace brumvale
