#pragma once

#include "game/expansion/stations/TableStation.h"
#include "game/expansion/stations/TableUpgradeManager.h"

namespace brumvale {

/// The station of a table for four.
class BigTableUpgradeManager : public TableStation {
public:
    void ShowUpgradePanel() override { TableUpgradeManager::instance->ShowCanvas(*this); }
};

}  // namespace brumvale
