#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

/// Keeps a stack that accepts any amount from growing into the sky: above a height items are only counted, and come
/// back as the stack is used up.
class Surplus {
public:
    static constexpr int kMostShown = 16;
    /// A standing stack is drawn no taller than this, under a person's height, so that it hides nobody behind it.
    static constexpr float kTallest = 1.9f;

    /// Puts `item` on top of `stack`, whose items lie `step` apart in the space of `base`.
    void Stack(Object& item, Handles<Object>& stack, Object& base, const Vec3& step);

    /// Tops the stack up again. Call it every frame.
    void Refill(Handles<Object>& stack, Object& base, const Vec3& step);

    /// How many are counted beyond those shown.
    int Hidden() const { return count; }

private:
    /// How many items a stack of this `step` shows.
    static int MostShown(const Vec3& step);

    int count = 0;
};

}  // namespace brumvale
