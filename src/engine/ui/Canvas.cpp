/*
 * Works out how a canvas's units reach clip space and whether it is shown. Screen canvases are
 * laid out from the window's size alone, world ones through the camera.
 */
#include "engine/ui/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

namespace brumvale {

float Canvas::ScreenScale() {
    const float height = Lerp(kReferenceSize.y, kLandscapeHeight, Camera::Current().Wideness());
    // The smaller ratio wins, so the area fits both ways: a window of 1080 by 2400 at a wideness
    // of 0 gives min(1, 1.25) = 1, and ScreenFrame then spans 1200 units either side of the
    // middle.
    const Vec2 fit = Input::ScreenSize() / Vec2(kReferenceSize.x, height);
    return glm::min(fit.x, fit.y);
}

Frame Canvas::ScreenFrame() {
    const Vec2 half = Input::ScreenSize() / ScreenScale() / 2.0f;
    return {Compose({}, kNoRotation, Vec3(1.0f / half, 0)), {-half, half}};
}

bool Canvas::IsShown() const {
    if (!IsLive() || heldBack) return false;
    const auto* outer = Owner().Parent()->GetInParents<Canvas>();
    return !outer || outer->IsShown();
}

Frame Canvas::RootFrame() const {
    const Object& owner = Owner();
    if (space == CanvasSpace::Screen) {
        Frame frame = ScreenFrame();
        frame.toClip *= Compose({}, kNoRotation, owner.LocalScale());
        return frame;
    }
    const Camera& camera = Camera::Current();
    if (space == CanvasSpace::Plane)
        return {camera.ViewProjection() *
                Compose(owner.Position(), owner.Rotation(), owner.Scale() / kUnitsPerWorldUnit)};
    // Moved along the camera's own axes, so the shift stays sideways and down on the screen
    // however the camera is turned.
    const Vec3 place = owner.Position() + camera.Rotation() * (kRight * sideways - kUp * lowered);
    return {camera.ViewProjection() * Compose(place, camera.Rotation(), owner.Scale() / kUnitsPerWorldUnit)};
}

void Canvas::Awake() {
    Ui::Current().Register(*this);
}

}  // namespace brumvale
