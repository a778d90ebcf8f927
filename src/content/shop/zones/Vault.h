#pragma once

namespace brumvale {

struct Shop;

/// Builds the vault and its panel.
void BuildVault(const Shop& shop);

}  // namespace brumvale
