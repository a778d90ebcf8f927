#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/Rect.h"

namespace brumvale {

/// A value within a range, shown as a bar and, if interactable, set by dragging along it.
class Slider : public PointerTarget {
public:
    float Value() const { return value_; }
    /// Clamps to the range, and raises `onValueChanged` if that is a change.
    void SetValue(float value);
    void SetRange(float min, float max);

    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    bool KeepsDrags() const override { return interactable; }

    Event<float> onValueChanged;
    bool interactable = true;
    Handle<Image> fill;
    Handle<Rect> knob;  ///< Optional: anchored at the value.

private:
    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
};

}  // namespace brumvale
