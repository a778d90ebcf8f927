/*
 * Drives opacity and scale from a single progress value, which restarts on enabling and advances
 * in the late update.
 */
#include "engine/ui/PopIn.h"

#include "engine/timing/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Rect.h"

namespace brumvale {
namespace {

constexpr float kSeconds = 0.3f;
/// The share of that time after which it is opaque.
constexpr float kFadeShare = 0.4f;

}  // namespace

void PopIn::OnEnable() {
    canvas_ = Owner().GetInParents<Canvas>();
    Show(0);
}

void PopIn::LateUpdate() {
    if (canvas_ && (!canvas_->IsEnabled() || canvas_->heldBack)) {
        // Progress stays at 0 while the canvas is hidden or held back, so the whole animation
        // plays once it shows.
        if (progress_ > 0) Show(0);
    } else if (progress_ < 1) {
        Show(Clamp01(progress_ + Time::RealDelta() / kSeconds));
    }
}

void PopIn::Show(float progress) {
    progress_ = progress;
    // Opaque after 0.4 of 0.3 seconds, or 0.12 seconds, while the scale is still settling.
    Owner().Get<Rect>()->opacity = Clamp01(progress_ / kFadeShare);
    if (startScale_ != 1) Owner().SetLocalScale(glm::mix(startScale_, 1.0f, Evaluate(Ease::OutBack, progress_)));
}

}  // namespace brumvale
