/*
 * Moves one shown fraction towards 0 or 1 each frame, depending on whether the marker overlaps the
 * kept-clear region, and derives scale and visibility from it.
 */
#include "engine/ui/MakesRoom.h"

#include "engine/graphics/Drawable.h"
#include "engine/timing/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Ui.h"

namespace brumvale {
namespace {

constexpr float kSeconds = 0.2f;

}  // namespace

void MakesRoom::Start() {
    restScale_ = Owner().LocalScale();
    look_ = Owner().Get<Drawable>();
}

void MakesRoom::LateUpdate() {
    const float step = Time::Delta() / kSeconds;
    const float shown = Clamp01(IsOverFigure() ? shown_ - step : shown_ + step);
    if (shown == shown_) return;
    shown_ = shown;
    Owner().SetLocalScale(restScale_ * Evaluate(Ease::OutQuad, shown_));
    if (look_) look_->SetEnabled(shown_ > 0);
}

bool MakesRoom::IsOverFigure() const {
    // Measured at the resting scale, not the present one: otherwise shrinking would end the
    // overlap, and the marker would grow back and flicker.
    const Region look = UprightOnScreen(Owner().Position(), extent_.x * restScale_.x, extent_.y * restScale_.y);
    return look.Overlaps(Ui::Current().KeptClear());
}

}  // namespace brumvale
