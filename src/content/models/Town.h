#pragma once

#include "content/kit/Model.h"

/// The neighbourhood and its building sites. Each stands on its origin with the front to -z; a kind wraps round.
namespace brumvale::models {

/// 7 by 5.
Model House(int kind);

/// The way down to the trains. It is open to +x only, and hides whoever stands on its origin.
Model MetroKiosk(Color color);
inline const Vec3 kKioskSize{3.8f, 2.5f, 3};

/// Radius 1.9.
Model Fountain();
/// Flat, about 9 by 6, with ducks.
Model Pond();
/// A trough of flowers, 2.4 by 0.8.
Model Planter(int kind);

/// Bricks, planks, sand, pipes. At most 2.2 by 1.4.
Model BuildingSupplies(int kind);
/// 2.4 by 4.
Model Digger();

}  // namespace brumvale::models
