#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

class Animator;
class PlayerController;
class ThirdPersonController;
class VirtualCamera;
struct Shop;

/// How near the player comes to what stops him.
inline constexpr float kPlayerRadius = 0.45f;
/// How far off his line a walker who passes eases the player.
inline constexpr float kPassingClearance = 0.8f;

/// The player's character, with the camera that follows him.
struct Player {
    Object& object;
    /// Holds the skins; a board lifts and turns it.
    Object& model;
    /// All but the first are inactive.
    Handles<Object> skins;
    Animator& animator;
    PlayerController& carrier;
    ThirdPersonController& movement;
    VirtualCamera& camera;
};

/// Also builds the touch controls and the camera pans.
Player BuildPlayer(const Shop& shop);

/// Makes a character a carrier that stacks everything at `anchor`.
PlayerController& AddCarrier(Object& character, Animator& animator, const Vec3& anchor);

}  // namespace brumvale
