#pragma once

namespace brumvale {

struct Shop;

/// The take-away counter with its shelf, its parcels and its customers. Call it after `BuildCustomers`.
void BuildTakeAway(const Shop& shop);

}  // namespace brumvale
