/*
 * Sets up canvases that stand in the world, and the bubble and sign shown on them. A billboard
 * carries its canvas on the object that is placed, and bubbles are built from that object's origin
 * upwards. What pops in does so through a PopIn on the visible part, below the canvas.
 */
#include "content/kit/ui/WorldUi.h"

#include "content/kit/ui/Containers.h"
#include "engine/ui/GivesWay.h"
#include "engine/ui/PointsAtPlace.h"
#include "engine/ui/PopIn.h"

namespace brumvale::ui {
namespace {

constexpr float kPopFrom = 0.3f;

/// `reach` is how far it may slide from the middle of the bubble's bottom edge to point at what the bubble speaks for.
void AddTail(Object& bubble, float drop, Color color, float reach) {
    // A square of 34 on its corner reaches about 21 from its centre once its tip is rounded. The
    // lip's tail, centred 5 below the bubble's edge, thus ends about 26 below it, which is
    // kTailLength: the tip meets the billboard's origin.
    Image& tail = AddPlate(bubble, Bottom(0, 2 - drop, 34, 34), color, 7);
    tail.Owner().SetLocalRotation(Euler(0, 0, 45));
    tail.Owner().Add<PointsAtPlace>(reach);
}

}  // namespace

Canvas& AddBillboard(Object& parent, const Vec3& localPosition, std::string name) {
    Object& billboard = parent.AddChild(std::move(name), localPosition);
    Canvas& canvas = billboard.Add<Canvas>(CanvasSpace::Billboard);
    billboard.Add<GivesWay>();
    return canvas;
}

Canvas& AddFloorCanvas(Object& parent, const Vec3& localPosition, float yaw) {
    return parent.AddChild("FloorCanvas", localPosition, Euler(90, yaw, 0)).Add<Canvas>(CanvasSpace::Plane);
}

Object& AddBubble(Object& billboard, Vec2 size, Color color) {
    constexpr float kTailLength = 26;
    constexpr float kDrop = 7;
    constexpr float kRadius = 40;
    Object& bubble = AddElement(billboard, At(0, kTailLength, size.x, size.y), "Bubble");
    // With the pivot on the bottom edge, the bubble pops up out of its tail instead of swelling
    // about its middle.
    bubble.Get<Rect>()->pivot.y = 0;
    bubble.Add<PopIn>(kPopFrom);
    // Where the corners start to round.
    const float reach = glm::max(0.0f, size.x / 2 - kRadius);
    // Both lip parts come before both face parts. Adding each tail with its own colour's plate
    // keeps the lip's tail from being drawn across the face.
    AddPlate(bubble, Inset(0, kDrop, 0, -kDrop), LipColor(color), kRadius);
    AddTail(bubble, kDrop, LipColor(color), reach);
    AddPlate(bubble, Stretch(), color, kRadius);
    AddTail(bubble, 0, color, reach);
    return bubble;
}

Object& AddMaxMarker(Object& parent, const Vec3& localPosition) {
    Object& marker = AddBillboard(parent, localPosition, "Max").Owner();
    // Callers switch this outer object; the sign below it stays active and pops in when the marker
    // is shown.
    marker.SetActive(false);
    Object& sign = AddCard(marker, Sized(132, 58), palette::kRed, 24);
    sign.Add<PopIn>(kPopFrom);
    AddLabel(sign, Stretch(4), "<b>MAX</b>", 40, palette::kWhite);
    return marker;
}

}  // namespace brumvale::ui
