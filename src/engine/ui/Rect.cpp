/*
 * Answers questions about an element's place by computing its frame afresh, so parents' layouts
 * are applied first.
 */
#include "engine/ui/Rect.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Placement.h"

namespace brumvale {

Vec2 Rect::AnchoredPosition() const {
    LayoutGroup::ArrangeOn(*Owner().Parent());
    return Owner().LocalPosition();
}

Vec2 Rect::ActualSize() const {
    return Place(Owner()).box.Size();
}

Vec2 Rect::ScreenPoint() const {
    return Place(Owner()).ToScreen(Vec2(0));
}

Vec2 Rect::AnchoredPositionAt(Vec2 screenPoint) const {
    const Frame parent = Place(*Owner().Parent());
    const std::optional<Vec2> local = parent.ToLocal(screenPoint);
    // Local positions count from the anchors' point at the pivot's fraction, so that point is
    // subtracted, mirroring how frames are placed. A screen point with no local counterpart gives
    // the present position.
    return local ? *local - parent.box.At(glm::mix(anchors.min, anchors.max, pivot)) : AnchoredPosition();
}

Region Rect::ScreenBounds() const {
    return Place(Owner()).ScreenBounds();
}

}  // namespace brumvale
