#pragma once

namespace brumvale {

struct Shop;

/// Furnishes the washroom: two toilets, the line, the roll dispenser and the money pile.
void BuildToilets(const Shop& shop);

}  // namespace brumvale
