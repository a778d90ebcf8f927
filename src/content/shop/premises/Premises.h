#pragma once

namespace brumvale {

struct Shop;

/// The ground, the building and its decoration, and the mesh that paths are found on.
void BuildPremises(const Shop& shop);

}  // namespace brumvale
