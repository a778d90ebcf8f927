#pragma once

namespace brumvale {

struct Player;
struct Shop;

/// The upgrade panels of the HR desk and the office.
void BuildDeskPanels(const Shop& shop, const Player& player);

}  // namespace brumvale
