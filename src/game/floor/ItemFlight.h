#pragma once

#include <functional>

#include "engine/scene/Object.h"

namespace brumvale {

/// Throws `item` in an arc to the point where `target` is now. The routine ends when it is there, or gone, or as soon
/// as something else has taken hold of it.
Routine FlyInArc(Handle<Object> item, Vec3 target, float height, float seconds);

/// Lets go of `item` at once and, after `delay`, hops it to `target`.
void Throw(Object& item, const Vec3& target, float height, float seconds, float delay, std::function<void()> onLanding);

/// The quick hop of an item onto a pan or into a customer's hands.
void Toss(Object& item, const Vec3& target, float delay, std::function<void()> onLanding);

}  // namespace brumvale
