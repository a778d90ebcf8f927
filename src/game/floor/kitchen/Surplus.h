#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

/// Keeps a stack that accepts any amount from growing into the sky: above a height items are only counted, and come
/// back as the stack is used up.
class Surplus {
public:
    static constexpr int kMostShown = 16;

    /// Puts `item` on top of `stack`, whose items lie `step` apart in the space of `base`.
    void Stack(Object& item, Handles<Object>& stack, Object& base, const Vec3& step);

    /// Tops the stack up again. Call it every frame.
    void Refill(Handles<Object>& stack, Object& base, const Vec3& step);

private:
    int count = 0;
};

}  // namespace brumvale
