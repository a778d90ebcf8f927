#pragma once

#include <vector>

#include "game/expansion/stations/UpgradeStation.h"

namespace brumvale {

/// The station of a donut machine or a pizza oven: a model sets its speed and how much it holds.
class MachineStation : public UpgradeStation {
public:
    void ActivateMachine(int machineIndex) { Choose(machineIndex); }
    /// A machine announces itself when it starts.
    void SetUpgradeTask() override {}

    /// The stock limit of each model.
    std::vector<int> makingValue;

protected:
    void Start() override;
    virtual void SetSpeed(int model) = 0;
    virtual int& Limit() = 0;

private:
    void Apply(int model) override;
    void AnnouncePurchase() override { _upgradeTask->Purchase(); }
};

}  // namespace brumvale
