#include "game/floor/kitchen/Surplus.h"

#include "engine/core/Lists.h"
#include "engine/graphics/Lookalike.h"
#include "game/core/Saturate.h"

namespace brumvale {

void Surplus::Stack(Object& item, Handles<Object>& stack, Object& base, const Vec3& step) {
    if (Count(stack) >= kMostShown) {
        count = SaturatingAdd(count, 1);
        item.Destroy();
        return;
    }
    item.AttachTo(base, step * static_cast<float>(Count(stack)));
    stack.emplace_back(item);
}

void Surplus::Refill(Handles<Object>& stack, Object& base, const Vec3& step) {
    for (; count > 0 && !stack.empty() && Count(stack) < kMostShown; --count) {
        Stack(AddLookalike(base, *stack[count % Count(stack)]), stack, base, step);
    }
}

}  // namespace brumvale
