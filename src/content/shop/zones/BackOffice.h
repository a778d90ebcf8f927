#pragma once

namespace brumvale {

struct Player;
struct Shop;

/// Furnishes the back office, and gives it its clerk, camera and screen.
void BuildBackOffice(const Shop& shop, const Player& player);

}  // namespace brumvale
