#pragma once

namespace brumvale {

struct Shop;

/// The delivery rider's template, and the spot where he waits.
void BuildRider(const Shop& shop);

}  // namespace brumvale
