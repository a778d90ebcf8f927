#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace brumvale {

/// Shrinks its element about its pivot, so that a card of `size` units at its centre, and `margin` round it for what
/// sticks out, stays inside the element's own box: for cards laid out for a tall screen, shown on a wide one.
class ShrinkToFit : public Component {
public:
    ShrinkToFit(Vec2 size, Vec2 margin = Vec2(0)) : size_(size), margin_(margin) {}

    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();

    Vec2 size_;
    Vec2 margin_;
};

}  // namespace brumvale
