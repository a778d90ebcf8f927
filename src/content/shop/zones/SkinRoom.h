#pragma once

namespace brumvale {

struct Hud;
struct Player;
struct Shop;

/// Furnishes the dressing room: the stand before its curtain, the camera on it and the choice of skins.
void BuildSkinRoom(const Shop& shop, const Player& player, const Hud& hud);

}  // namespace brumvale
