#pragma once

namespace brumvale {

struct Shop;

/// Furnishes the HR room and the office.
void BuildDesks(const Shop& shop);

}  // namespace brumvale
