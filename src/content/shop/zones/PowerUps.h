#pragma once

namespace brumvale {

struct Hud;
struct Player;
struct Shop;

/// The four power-ups, which come with the drive-thru: pads, panels, clocks and adverts, the boards and the robot.
void BuildPowerUps(const Shop& shop, const Player& player, const Hud& hud);

}  // namespace brumvale
