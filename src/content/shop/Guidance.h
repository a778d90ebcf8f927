#pragma once

namespace brumvale {

struct Hud;
struct Kitchen;
struct Player;
struct Shop;

/// The first cash, the tutorial's arrows, hint and cameras, the pointer beside the player and the navigate button.
void BuildGuidance(const Shop& shop, const Player& player, const Kitchen& kitchen, const Hud& hud);

}  // namespace brumvale
