#pragma once

#include "engine/ui/Rect.h"

namespace brumvale::ui {

/// Where an element goes in its parent: the offset of its centre from an anchor, with y up, and its size.
struct Box {
    Vec2 position{0};
    Vec2 size{0};
    Anchors anchors;
};

/// Makes boxes that hold on to one point of the parent: `TopLeft(x, y, width, height)`.
struct AnchorPoint {
    float across;
    float up;

    Box operator()(float x, float y, float width, float height) const {
        return {{x, y}, {width, height}, {{across, up}, {across, up}}};
    }
};

inline constexpr AnchorPoint TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr AnchorPoint Left{0, 0.5f}, At{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr AnchorPoint BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

/// In the middle, or wherever a row or column puts it.
inline Box Sized(float width, float height) {
    return At(0, 0, width, height);
}

/// The whole parent, less margins.
inline Box Inset(float left, float top, float right, float bottom) {
    return {Vec2(left - right, bottom - top) / 2.0f, {-left - right, -top - bottom}, {Vec2(0), Vec2(1)}};
}
inline Box Stretch(float margin = 0) {
    return Inset(margin, margin, margin, margin);
}

}  // namespace brumvale::ui
