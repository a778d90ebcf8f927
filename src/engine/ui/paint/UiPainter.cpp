#include "engine/ui/paint/UiPainter.h"

#include "engine/ui/Button.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"

namespace brumvale {
namespace {

constexpr Color kPressedTint = Rgb(0xececf2);
/// World canvases whose origin is further than this many half screens from the middle are left out.
constexpr float kCullReach = 2;

bool IsNearView(const Frame& root) {
    const Vec4 origin = root.toClip[3];
    return origin.w > 0 && glm::max(glm::abs(origin.x), glm::abs(origin.y)) < kCullReach * origin.w;
}

bool IsInView(const Frame& frame) {
    return !frame.ScreenBounds().Within(frame.visible).Within({Vec2(0), Input::ScreenSize()}).IsEmpty();
}

}  // namespace

const UiDrawList& UiPainter::PaintFrame() {
    PaintCanvases();
    if (atlas_.IsFull()) {
        atlas_.Clear();
        PaintCanvases();
    }
    return list_;
}

void UiPainter::PaintCanvases() {
    list_.vertices.clear();
    list_.batches.clear();
    for (const Canvas* canvas : Ui::Current().ShownCanvases()) {
        const Frame root = canvas->RootFrame();
        if (IsNearView(root)) PaintTree(canvas->Owner(), root, {.depthTested = canvas->space == CanvasSpace::Plane});
    }
}

void UiPainter::PaintTree(const Object& object, Frame frame, Wash wash) {
    if (const auto* rect = object.Get<Rect>()) wash.tint.a *= rect->opacity;
    if (wash.tint.a <= 0 || object.LocalScale().x == 0) return;

    const auto* button = object.Get<Button>();
    const bool pressed = button && button->IsPressed();
    if (button && !button->interactable) wash.greyed = true;
    if (pressed) wash.tint = wash.tint * kPressedTint;

    // A pressed button is squashed: its own image loses height and its children go down with its top edge.
    Frame own = frame;
    if (pressed) own.box.max.y -= button->sinkDepth;
    PaintGraphics(object, own, wash);

    if (pressed) frame.toClip *= Compose({0, -button->sinkDepth, 0}, kNoRotation, Vec3(1));
    for (const auto& child : object.Children()) {
        if (BelongsToParentCanvas(*child)) PaintTree(*child, PlaceChild(frame, *child), wash);
    }
}

void UiPainter::PaintGraphics(const Object& object, const Frame& frame, const Wash& wash) {
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->IsEnabled() || graphic->color.a <= 0) continue;
        // A text without a box of its own is set around its pivot.
        if (!frame.box.IsEmpty() && !IsInView(frame)) return;

        Brush brush(list_, fonts_, atlas_, frame, wash);
        if (const auto* image = dynamic_cast<const Image*>(graphic)) brush.Draw(*image);
        if (const auto* text = dynamic_cast<const Text*>(graphic)) brush.Draw(*text);
    }
}

}  // namespace brumvale
