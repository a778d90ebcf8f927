#pragma once

namespace brumvale {

struct Player;
struct Shop;

/// The scene in which the player and a businessman shake hands on the pizza wing.
void BuildPizzaDeal(const Shop& shop, const Player& player);

}  // namespace brumvale
