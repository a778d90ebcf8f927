#pragma once

#include "content/shop/AreaId.h"

namespace brumvale {

// Short cuts to a later game, for tests and the benchmark; the bot never takes them. They write to the data folder of
// the running engine, before the scene is loaded.

/// The tutorial and the intros are over and every area up to `last` is bought, at the level that area belongs to.
void BuyUpTo(AreaId last, int money = 0, int diamonds = 0);

/// The complete shop with every special model, every upgrade and every employee, and more on each pile than it shows.
void BuyEverything();

}  // namespace brumvale
