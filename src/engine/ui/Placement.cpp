#include "engine/ui/Placement.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

namespace brumvale {

Frame PlaceChild(const Frame& parentFrame, const Object& child) {
    LayoutGroup::ArrangeOn(child);

    Frame frame = parentFrame;
    Vec3 origin = child.LocalPosition();
    if (const auto* rect = child.Get<Rect>()) {
        const Region span{parentFrame.box.At(rect->anchors.min), parentFrame.box.At(rect->anchors.max)};
        const Vec2 size = span.Size() + rect->size;
        origin += Vec3(span.At(rect->pivot), 0);
        frame.box = {-size * rect->pivot, size * (1.0f - rect->pivot)};
    }
    frame.toClip *= Compose(origin, child.LocalRotation(), child.LocalScale());
    if (child.Get<ScrollView>()) frame.visible = frame.visible.Within(frame.ScreenBounds());
    return frame;
}

Frame Place(const Object& object) {
    if (const auto* canvas = object.Get<Canvas>()) return canvas->RootFrame();
    if (!object.Parent()) return Canvas::ScreenFrame();
    return PlaceChild(Place(*object.Parent()), object);
}

bool BelongsToParentCanvas(const Object& child) {
    return child.IsActiveSelf() && !child.Get<Canvas>();
}

}  // namespace brumvale
