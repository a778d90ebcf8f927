/*
 * Draws a stack only up to a height limit and keeps the rest as a number: Stack destroys an item
 * that no longer fits and counts it, and Refill turns counted items back into lookalikes as room
 * appears.
 */
#include "game/floor/kitchen/Surplus.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/graphics/Lookalike.h"
#include "game/core/Saturate.h"

namespace brumvale {

int Surplus::MostShown(const Vec3& step) {
    if (step.y <= 0) return kMostShown;
    // A step 0.25 high gives 1.9 / 0.25 = 7.6, so 7 items; the clamp still shows one item taller
    // than the limit.
    return std::clamp(static_cast<int>(kTallest / step.y), 1, kMostShown);
}

void Surplus::Stack(Object& item, Handles<Object>& stack, Object& base, const Vec3& step) {
    if (Count(stack) >= MostShown(step)) {
        count = SaturatingAdd(count, 1);
        item.Destroy();
        return;
    }
    item.AttachTo(base, step * static_cast<float>(Count(stack)));
    stack.emplace_back(item);
}

void Surplus::Refill(Handles<Object>& stack, Object& base, const Vec3& step) {
    // An empty stack ends the loop, as there is nothing to copy and the modulo would divide by
    // zero.
    for (; count > 0 && !stack.empty() && Count(stack) < MostShown(step); --count) {
        Stack(AddLookalike(base, *stack[count % Count(stack)]), stack, base, step);
    }
}

}  // namespace brumvale
