#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

/// Things with moving parts. Each is built on a new child of `parent`, which is the animator's `Owner()`.
namespace brumvale::animations {

/// The moving parts of any donut machine whose origin is that of `parent`.
struct DonutWorks {
    Animator& press;  ///< Raises "Makedonut" every 1.6 s.
    Animator& whisk;
};
DonutWorks AddDonutWorks(Object& parent);

/// The moving parts of any pizza oven. Raises "Makepizza" every 2.2 s.
Animator& AddOvenWorks(Object& parent);

/// The packing table's box: it unfolds when activated, and is shut 3 s later.
Animator& AddFoldingBox(Object& parent, const Vec3& at);
/// Where its four donuts lie, at scale 0.65, from the box's origin.
inline const std::array<Vec3, 4> kBoxSlots{
    {{-0.23f, 0.03f, 0.23f}, {0.23f, 0.03f, 0.23f}, {-0.23f, 0.03f, -0.23f}, {0.23f, 0.03f, -0.23f}}};

/// Open take-away boxes, 1.1 wide. The animator starts disabled; enabled, it shuts the lid and raises "DeliverParcel".
Animator& AddDonutParcel(Object& parent);
Animator& AddPizzaParcel(Object& parent);

/// The cleaning robot, 1.7 tall and facing +z: "State" 0 waits, 1 drives.
Animator& AddRobot(Object& parent);
inline const Vec3 kRobotCarryAnchor{0, 0.8f, 0.85f};

/// Turns and bobs the animator's own object, for pick-ups.
Clip Hover();
/// Only bobs it, for the guide arrow.
Clip Bounce();

}  // namespace brumvale::animations
