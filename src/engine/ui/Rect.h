#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Frame.h"

namespace brumvale {

/// The points of its parent's box that an element holds on to, as fractions from the bottom left. Along an axis on
/// which they differ, the element stretches with its parent.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

/// The box of a UI element, in units of a 1080 by 1920 screen with y up.
///
/// The object's local position is the offset of the pivot from the anchors, and its local scale and rotation act about
/// the pivot, so tweens and animators move UI like anything else. Its world position means nothing on screen: use
/// `ScreenPoint`. An object without a `Rect` has its parent's box.
class Rect : public Component {
public:
    explicit Rect(Vec2 initialSize = {}, Anchors initialAnchors = {}) : size(initialSize), anchors(initialAnchors) {}

    /// The local position, after the parent's layout group has had its say.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position) { Owner().SetLocalPosition(Vec3(position, 0)); }

    /// The size with stretching and layout worked in.
    Vec2 ActualSize() const;

    /// Where the pivot is on screen, in pixels.
    Vec2 ScreenPoint() const;
    void SetScreenPoint(Vec2 point) { SetAnchoredPosition(AnchoredPositionAt(point)); }
    /// The anchored position that would put the pivot on a screen point: the target for a tween that flies there.
    Vec2 AnchoredPositionAt(Vec2 screenPoint) const;
    Region ScreenBounds() const;

    Vec2 size;  ///< Along a stretching axis, what is added to the span of the anchors.
    Anchors anchors;
    Vec2 pivot{0.5f};
    float opacity = 1;  ///< Of this element and everything below it.
};

}  // namespace brumvale
