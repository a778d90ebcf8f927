/*
 * Turns walking directions and taps into injected pointer events. Steer presses a free point once
 * and then drags from it, while Tap lifts that press first, because both share one pointer.
 */
#include "playtest/Thumb.h"

#include "engine/camera/CameraRig.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/Ui.h"
#include "game/meta/UIManager.h"

namespace brumvale {
namespace {

/// A point of the screen that no button or panel covers.
std::optional<Vec2> FreePoint() {
    // Shares of the screen, tried in order: the first is (500, 400) on a 1000 by 2000 screen.
    for (const Vec2& share : {Vec2{0.5f, 0.2f}, Vec2{0.35f, 0.55f}, Vec2{0.65f, 0.7f}, Vec2{0.5f, 0.85f}}) {
        const Vec2 point = Input::ScreenSize() * share;
        if (!Ui::Current().TargetAt(point)) return point;
    }
    return std::nullopt;
}

}  // namespace

void Thumb::Steer(const Vec3& direction) {
    const Joystick& stick = *UIManager::instance->cf2Canvas->Get<Joystick>();
    // A stick at zero with no pointer pressed has lost its touch, so it is put down afresh below.
    if (anchor_ && stick.Value() == Vec2(0) && !Input::PointerPressed()) LetGo();
    if (!anchor_) {
        anchor_ = FreePoint();
        if (!anchor_) return;
        Input::InjectPointerDown(*anchor_);
    }
    // Undoes the camera's yaw. A length of 0.5 then drags half the stick's radius.
    const Vec3 onScreen = Yaw(-CameraRig{}.yaw) * direction;
    Input::InjectPointerMove(*anchor_ + Vec2(onScreen.x, onScreen.z) * (stick.radius * Canvas::ScreenScale()));
}

void Thumb::LetGo() {
    if (anchor_) Input::InjectPointerUp(Input::PointerPosition());
    anchor_.reset();
}

void Thumb::Tap(const PointerTarget& target) {
    LetGo();
    Input::InjectTap(target.ScreenCenter());
}

}  // namespace brumvale
