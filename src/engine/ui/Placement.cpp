/*
 * Computes frames on demand by walking up to the nearest canvas and then composing each object's
 * box and transform on the way back down. The bounds functions start from such a frame and descend
 * through the active children, joining the boxes of the graphics they meet.
 */
#include "engine/ui/Placement.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PopIn.h"
#include "engine/ui/ScrollView.h"

namespace brumvale {
namespace {

// Takes the scale separately so that bounds can be measured at another scale than the present one.
Frame PlaceScaled(const Frame& parentFrame, const Object& child, const Vec3& scale) {
    LayoutGroup::ArrangeOn(child);

    Frame frame = parentFrame;
    Vec3 origin = child.LocalPosition();
    if (const auto* rect = child.Get<Rect>()) {
        const Region span{parentFrame.box.At(rect->anchors.min), parentFrame.box.At(rect->anchors.max)};
        const Vec2 size = span.Size() + rect->size;
        origin += Vec3(span.At(rect->pivot), 0);
        // The new box has the pivot as its origin. In a parent box from (0, 0) to (1080, 1920),
        // centred anchors with a size of 200 by 100 and a pivot of 0.5 give an origin at (540,
        // 960) and a box from (-100, -50) to (100, 50).
        frame.box = {-size * rect->pivot, size * (1.0f - rect->pivot)};
    }
    frame.toClip *= Compose(origin, child.LocalRotation(), scale);
    // Narrowed within what the parent already shows, so nested scroll views clip to their overlap.
    if (child.Get<ScrollView>()) frame.visible = frame.visible.Within(frame.ScreenBounds());
    return frame;
}

void AddBounds(const Object& object, const Frame& frame, Region& bounds) {
    if (object.Get<Graphic>() && !frame.box.IsEmpty()) bounds = bounds.Joined(frame.ScreenBounds());
    for (const auto& child : object.Children()) {
        if (!BelongsToParentCanvas(*child)) continue;
        // What pops in is measured at the size it grows to.
        AddBounds(*child, PlaceScaled(frame, *child, child->Get<PopIn>() ? Vec3(1) : child->LocalScale()), bounds);
    }
}

}  // namespace

Frame PlaceChild(const Frame& parentFrame, const Object& child) {
    return PlaceScaled(parentFrame, child, child.LocalScale());
}

Frame Place(const Object& object) {
    if (const auto* canvas = object.Get<Canvas>()) return canvas->RootFrame();
    if (!object.Parent()) return Canvas::ScreenFrame();
    return PlaceChild(Place(*object.Parent()), object);
}

Region ScreenBoundsOf(const Canvas& canvas) {
    return ScreenBoundsOf(canvas.Owner());
}

Region ScreenBoundsOf(const Object& element) {
    Region bounds;
    AddBounds(element, Place(element), bounds);
    return bounds;
}

bool BelongsToParentCanvas(const Object& child) {
    return child.IsActiveSelf() && !child.Get<Canvas>();
}

}  // namespace brumvale
