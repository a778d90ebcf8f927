#pragma once

#include "content/shop/zones/Counters.h"
#include "content/shop/zones/DiningTables.h"
#include "content/shop/zones/DriveThru.h"
#include "content/shop/zones/Kitchen.h"

namespace brumvale {

/// Puts an upgrade station on every table, machine and counter that has models, and builds their panels.
void BuildStations(const Shop& shop, const Kitchen& kitchen, const DonutCounter& counter,
                   const std::vector<DiningTable>& tables, const DriveThru& driveThru);

}  // namespace brumvale
