/*
 * Scrolls by moving the content's anchored position, with an offset of 0 at its start. Drags move
 * it at once and add up their travel; the update turns that travel into a speed while held, and
 * after release lets the speed carry on and fade.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <utility>

#include "engine/timing/Time.h"
#include "engine/ui/Placement.h"

namespace brumvale {
namespace {

constexpr float kUnitsPerNotch = 140;
/// How quickly, per second, the fling speed follows the pointer and dies away after it.
constexpr float kFollowRate = 25;
constexpr float kFriction = 4;
constexpr float kRestingSpeed = 10;

}  // namespace

float ScrollView::NormalizedPosition() const {
    const float range = Range();
    const float travelled = range > 0 ? Clamp01(Offset() / range) : 0;
    // Vertical offsets grow downwards from the top, hence the flip: an offset of 125 in a range of
    // 500 is 0.75. Content that fits counts as not travelled.
    return axis == Axis::Vertical ? 1 - travelled : travelled;
}

void ScrollView::SetNormalizedPosition(float position) {
    speed_ = 0;
    SetOffset((axis == Axis::Vertical ? 1 - position : position) * Range());
}

void ScrollView::ScrollByWheel(float notches) {
    speed_ = 0;
    SetOffset(Offset() - notches * kUnitsPerNotch);
}

void ScrollView::OnPress(Vec2 point) {
    grip_ = Place(Owner()).ToLocal(point);
    speed_ = 0;
}

void ScrollView::OnDrag(Vec2 point) {
    const std::optional<Vec2> local = Place(Owner()).ToLocal(point);
    if (!grip_ || !local) return;
    // Swapping in the new grip makes each drag count only the movement since the last one.
    const float dragged = Along(*local - *std::exchange(grip_, local));
    draggedThisFrame_ += dragged;
    SetOffset(Offset() + dragged);
}

void ScrollView::OnRelease(bool /*inside*/) {
    grip_.reset();
}

void ScrollView::Update() {
    const float seconds = Time::RealDelta();
    const float dragged = std::exchange(draggedThisFrame_, 0.0f);
    if (grip_ && seconds > 0) {
        // Frames without a drag count as zero travel, so holding still before letting go lets the
        // speed die down and prevents a fling.
        speed_ = Lerp(speed_, dragged / seconds, kFollowRate * seconds);
    } else if (std::abs(speed_) > kRestingSpeed) {
        SetOffset(Offset() + speed_ * seconds);
        speed_ *= std::exp(-kFriction * seconds);
    }
}

float ScrollView::Range() const {
    const Vec2 overhang = content->ActualSize() - Place(Owner()).box.Size();
    return glm::max(0.0f, axis == Axis::Vertical ? overhang.y : overhang.x);
}

void ScrollView::SetOffset(float offset) {
    // The one place where limits are applied; content shorter than the window has a range of 0 and
    // stays at its start.
    offset = glm::clamp(offset, 0.0f, Range());
    const Vec2 position = content->AnchoredPosition();
    content->SetAnchoredPosition(axis == Axis::Vertical ? Vec2(position.x, offset) : Vec2(-offset, position.y));
}

}  // namespace brumvale
