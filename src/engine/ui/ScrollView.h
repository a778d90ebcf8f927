#pragma once

#include <optional>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerTarget.h"

namespace brumvale {

/// A window on a longer child, which is dragged, flung or wheeled along one axis and clipped to the window's box.
/// The content is anchored and pivoted at the top edge, or at the left one.
class ScrollView : public PointerTarget {
public:
    explicit ScrollView(Axis along = Axis::Vertical) : axis(along) {}

    /// From 0 at the bottom or left end to 1 at the top or right end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    void ScrollByWheel(float notches);

    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(bool inside) override;
    bool KeepsDrags() const override { return true; }
    void Update() override;

    Axis axis;
    Handle<Rect> content;

private:
    /// The part of `vector` that scrolls towards the end of the content.
    float Along(Vec2 vector) const { return axis == Axis::Vertical ? vector.y : -vector.x; }
    float Range() const;
    float Offset() const { return Along(content->AnchoredPosition()); }
    void SetOffset(float offset);

    std::optional<Vec2> grip_;  ///< Where the pointer last was, while it is held.
    float draggedThisFrame_ = 0;
    float speed_ = 0;
};

}  // namespace brumvale
