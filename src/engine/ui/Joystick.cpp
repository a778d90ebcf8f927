#include "engine/ui/Joystick.h"

#include "engine/ui/Ui.h"

namespace brumvale {
namespace {

/// The share of the travel that a resting thumb may wobble through.
constexpr float kDeadZone = 0.08f;

Vec2 KeyDirection() {
    const auto held = [](Key letter, Key arrow) { return Input::KeyHeld(letter) || Input::KeyHeld(arrow) ? 1 : 0; };
    const Vec2 sum(held(Key::D, Key::Right) - held(Key::A, Key::Left), held(Key::W, Key::Up) - held(Key::S, Key::Down));
    return sum == Vec2(0) ? sum : glm::normalize(sum);
}

/// Whether one element takes presses from corner to corner.
bool IsWorldCovered() {
    const PointerTarget* cover = Ui::Current().TargetAt(Vec2(1));
    return cover && cover == Ui::Current().TargetAt(Input::ScreenSize() - 1.0f);
}

}  // namespace

void Joystick::OnEnable() {
    Ui::Current().pointerRouted.Subscribe(*this, &Joystick::Read);
    Ui::Current().pressPassedOn.Subscribe(*this, [this](Vec2 point) { center_ = point; });
}

void Joystick::OnDisable() {
    Ui::Current().pointerRouted.Unsubscribe(*this);
    Ui::Current().pressPassedOn.Unsubscribe(*this);
    center_.reset();
    Show(false, Vec2(0));
}

void Joystick::Read() {
    for (const PointerEvent& event : Input::Current().PointerEvents()) {
        if (event.kind == PointerEvent::Kind::Down) center_ = event.point;
    }
    if (!Input::PointerHeld() || Input::PressTakenByUi()) center_.reset();

    if (center_) return Show(true, ReadPointer());
    const Vec2 keys = KeyDirection();
    // Like a press, the keys cannot pick the stick up through a panel, but may go on holding it when one opens.
    const bool inUse = keys != Vec2(0) && (base->IsEnabled() || !IsWorldCovered());
    Show(inUse, inUse ? keys : Vec2(0));
}

Vec2 Joystick::ReadPointer() const {
    const Vec2 pull = (Input::PointerPosition() - *center_) / (radius * Canvas::ScreenScale());
    const float length = glm::length(pull);
    return length < kDeadZone ? Vec2(0) : pull / glm::max(length, 1.0f);
}

void Joystick::Show(bool inUse, Vec2 value) {
    value_ = value;
    if (!base || !knob) return;
    base->SetEnabled(inUse);
    knob->SetActive(inUse);
    if (trim) trim->SetActive(inUse);
    if (!inUse) return;

    Rect& baseRect = *base->Owner().Get<Rect>();
    baseRect.SetAnchoredPosition(center_ ? baseRect.AnchoredPositionAt(*center_) : restPosition);
    knob->SetLocalPosition(Vec3(value * radius, 0));
}

}  // namespace brumvale
