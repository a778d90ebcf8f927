#pragma once

#include "engine/core/Math.h"

namespace brumvale {

class Animator;
class Worker;
struct Kitchen;
struct Shop;

/// Gives an employee or the robot the tag, body, path agent and hands that its work needs.
void EquipWorker(Worker& worker, Animator& animator, const Vec3& carryAnchor);

/// One employee for each hire that the HR desk offers. They wait, inactive, in the HR room.
void BuildEmployees(const Shop& shop, const Kitchen& kitchen);

}  // namespace brumvale
