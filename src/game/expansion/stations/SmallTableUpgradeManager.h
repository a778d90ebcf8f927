#pragma once

#include "game/expansion/stations/TableStation.h"
#include "game/expansion/stations/TableUpgradeManager.h"

namespace brumvale {

/// The station of a table for two.
class SmallTableUpgradeManager : public TableStation {
public:
    void ShowUpgradePanel() override { TableUpgradeManager::instance->ShowCanvas(*this); }

    /// It has no default model, and a set of models of its own.
    bool isLevel2 = false;
    bool isPizzaTable = false;
};

}  // namespace brumvale
