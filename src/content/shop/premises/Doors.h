#pragma once

#include "content/shop/premises/Room.h"

namespace brumvale {

// Pairs of low leaves for a doorway of the floorplan's width. None of them is solid, so none can trap anybody.

/// In a wall that runs east and west. They open southwards for the player.
void AddHingedDoors(const Room& room, const Vec3& middle, Color color);
/// Anybody pushes them aside. `yaw` is 0 in a wall that runs east and west.
void AddSwingDoors(const Room& room, const Vec3& middle, float yaw, Color color);

}  // namespace brumvale
