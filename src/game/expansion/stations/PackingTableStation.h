#pragma once

#include "engine/scene/Wired.h"
#include "game/customers/drivethru/DrivThruBoxOperation.h"
#include "game/expansion/stations/DrivThruStation.h"

namespace brumvale {

/// The station of the packing table: a model sets how many boxes may wait on it.
class PackingTableStation : public DrivThruStation {
public:
    PackingTableStation() { noFurtherUpgrades = "No further upgrades available for Packing Table."; }

    Wired<DrivThruBoxOperation> drivThruBoxOperation;

private:
    void Apply(int model) override {
        if (model != kDefaultModel) drivThruBoxOperation->maxCapacity = drivThruBoxOperation->maxCapacityList.at(model);
    }
};

}  // namespace brumvale
