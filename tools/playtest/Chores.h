#pragma once

#include "playtest/Errand.h"

namespace brumvale {

/// Carrying, selling, cleaning and looking after people.
void ListChores(const ShopView& shop, Moves& moves, Errands& errands);

}  // namespace brumvale
