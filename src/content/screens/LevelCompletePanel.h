/*
 * Declares the builder of the level-complete panel, with `Shop` forward-declared.
 */
#pragma once

namespace brumvale {

struct Shop;

void BuildLevelCompletePanel(const Shop& shop);

}  // namespace brumvale
