/*
 * Turns a pointer position into a value by its fraction along the box, and a value into a fraction
 * for the bar and knob.
 */
#include "engine/ui/Slider.h"

#include <utility>

#include "engine/ui/Placement.h"

namespace brumvale {

void Slider::SetValue(float value) {
    const float before = std::exchange(value_, glm::clamp(value, min_, max_));
    // In a range of 20 to 60, 30 gives 0.25; an empty range gives 0 instead of dividing by zero.
    const float fraction = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    if (fill) fill->fillAmount = fraction;
    if (knob) knob->anchors.min.x = knob->anchors.max.x = fraction;
    if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = glm::max(min, max);
    // Sets the old value again to clamp it and redraw; listeners hear of it only if clamping
    // changed it.
    SetValue(value_);
}

void Slider::OnDrag(Vec2 point) {
    if (!interactable) return;
    const Frame frame = Place(Owner());
    if (const auto local = frame.ToLocal(point)) {
        SetValue(Lerp(min_, max_, (local->x - frame.box.min.x) / frame.box.Size().x));
    }
}

}  // namespace brumvale
