#pragma once

#include "content/kit/Model.h"

/// Everything on wheels or jets. Each stands on its origin and drives towards +z.
namespace brumvale::models {

inline constexpr int kCarKinds = 4;
/// 2.2 by 4 and about 2 high; the kind wraps round.
Model Car(int kind);

/// 0.9 by 2.4.
Model Scooter();

/// The height of both boards' decks.
inline constexpr float kDeckHeight = 0.573f;
Model Skateboard();
Model Hoverboard();

// The cleaning robot's parts; `AddRobot` in animations/Works.h puts them together.
Model RobotBody();
Model RobotHead();
Model RobotBrush();

enum class PowerUp { Skateboard, Hoverboard, Capacity, Robot };
/// A trophy-sized picture of a power-up, centred on its origin, to turn above its pad.
Model PowerUpIcon(PowerUp kind);
/// Radius 0.95, nearly flat.
Model PowerUpPad(PowerUp kind);

}  // namespace brumvale::models
