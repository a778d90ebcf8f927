#include "engine/ui/GivesWay.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/timing/Time.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Ui.h"

namespace brumvale {
namespace {

/// Long enough for the eye to take it as a new bubble on the other side, not as one that jumped.
constexpr float kCrossingSeconds = 0.2f;
/// How long it stays on a side that it has stepped or crossed to, unless that side is more crowded than the other,
/// so that it does not flick to and fro.
constexpr float kSteadySeconds = 0.6f;

/// How bad a place is for a billboard that steps aside: out of sight is worse than on another billboard.
enum Crowding : int { kClear, kOnAnother, kOutOfSight };

/// Pixels on the screen's x that a world unit there makes.
float PixelsPerUnit(const Vec3& place) {
    const Camera& camera = Camera::Current();
    return glm::abs(camera.WorldToScreen(place + camera.Rotation() * kRight).x - camera.WorldToScreen(place).x);
}

Region Screen() {
    return {Vec2(0), Input::ScreenSize()};
}

}  // namespace

void GivesWay::Awake() {
    canvas_ = Owner().Get<Canvas>();
    Ui::Current().Register(*this);
}

void GivesWay::OnEnable() {
    canvas_->heldBack = true;
}

Region GivesWay::Measure() {
    Canvas& canvas = *canvas_;
    canvas.sideways = 0;
    if (!canvas.IsLive() || Ui::Current().keepClear.Carries(Owner())) return {};
    const std::optional<Vec2> anchor = PointOnScreen(Owner().Position());
    // With its size to spare on every side, for what it may have grown since.
    const Vec2 size = lastBounds_.Size();
    if (anchor && !lastBounds_.IsEmpty() &&
        !lastBounds_.Moved(*anchor).Grown(glm::max(size.x, size.y)).Overlaps(Screen()))
        return {};
    const Region bounds = ScreenBoundsOf(canvas);
    if (anchor && !bounds.IsEmpty()) lastBounds_ = bounds.Moved(-*anchor);
    return bounds;
}

Region GivesWay::Place(const Region& box, const Region& keepOut, const Surroundings& around) {
    Canvas& canvas = *canvas_;
    crossingLeft_ = glm::max(0.0f, crossingLeft_ - Time::Delta());
    steadyLeft_ = glm::max(0.0f, steadyLeft_ - Time::Delta());
    const auto overlapsAny = [](const Region& placed, const std::vector<Region>& others) {
        return std::ranges::any_of(others, [&](const Region& other) { return placed.Overlaps(other); });
    };
    const auto crowding = [&](const Region& placed) {
        if (placed.Within(Screen()) != placed || overlapsAny(placed, around.covered)) return kOutOfSight;
        return overlapsAny(placed, around.taken) ? kOnAnother : kClear;
    };
    const float pixels = box.IsEmpty() ? 0 : sidestep_.Offset(box, keepOut, crowding, steadyLeft_ == 0);
    if (box.IsEmpty()) sidestep_ = {};
    if (sidestep_.Crossed()) crossingLeft_ = kCrossingSeconds;
    if (sidestep_.Crossed() || (pixels != 0 && !aside_)) steadyLeft_ = kSteadySeconds;
    aside_ = pixels != 0;
    const float perUnit = PixelsPerUnit(Owner().Position());
    if (perUnit > 0) canvas.sideways = pixels / perUnit;
    const Region placed = box.Moved({pixels, 0});
    const bool outOfSight = !placed.IsEmpty() && crowding(placed) == kOutOfSight;
    canvas.heldBack = crossingLeft_ > 0 || outOfSight;
    return outOfSight ? Region{} : placed;
}

}  // namespace brumvale
