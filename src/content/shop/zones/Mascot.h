#pragma once

namespace brumvale {

struct Shop;

/// The donut on the forecourt that shows the shop's commercial when it is tapped.
void BuildMascot(const Shop& shop);

}  // namespace brumvale
