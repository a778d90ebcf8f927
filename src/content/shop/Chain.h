#pragma once

#include "content/shop/AreaId.h"
#include "game/expansion/Unlockable.h"

namespace brumvale {

class TuningFile;
struct Shop;

/// An area's record as the shop's tuning gives it.
Unlockable ReadAreaRecord(const TuningFile& tuning, AreaId id);

/// Lays out every purchase area, links them up and fills `shop.areas`. Returns the inactive object that starts the
/// chain.
Object& BuildChain(Shop& shop);

/// Gives the hub the stars that each level takes and what it pays.
void ReadLevels(const Shop& shop);

}  // namespace brumvale
