#include "engine/ui/GivesWay.h"

#include "engine/camera/Camera.h"
#include "engine/timing/Time.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Ui.h"

namespace brumvale {
namespace {

/// Long enough for the eye to take it as a new bubble on the other side, not as one that jumped.
constexpr float kCrossingSeconds = 0.2f;

/// Pixels on the screen's x that a world unit there makes.
float PixelsPerUnit(const Vec3& place) {
    const Camera& camera = Camera::Current();
    return glm::abs(camera.WorldToScreen(place + camera.Rotation() * kRight).x - camera.WorldToScreen(place).x);
}

}  // namespace

void GivesWay::Awake() {
    canvas_ = Owner().Get<Canvas>();
}

void GivesWay::OnEnable() {
    canvas_->heldBack = true;
}

void GivesWay::LateUpdate() {
    Canvas& canvas = *canvas_;
    const KeepClear& keepClear = Ui::Current().keepClear;
    canvas.sideways = 0;
    crossingLeft_ = glm::max(0.0f, crossingLeft_ - Time::Delta());
    canvas.heldBack = crossingLeft_ > 0;
    if (!canvas.IsLive() || keepClear.Carries(Owner())) {
        sidestep_ = {};
        return;
    }
    const float pixels = sidestep_.Offset(ScreenBoundsOf(canvas), keepClear.OnScreen());
    if (sidestep_.Crossed()) crossingLeft_ = kCrossingSeconds;
    canvas.heldBack = crossingLeft_ > 0;
    const float perUnit = PixelsPerUnit(Owner().Position());
    if (perUnit > 0) canvas.sideways = pixels / perUnit;
}

}  // namespace brumvale
