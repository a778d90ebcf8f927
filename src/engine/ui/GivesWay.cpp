#include "engine/ui/GivesWay.h"

#include <algorithm>
#include <iterator>
#include <optional>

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

/// Left between two billboards, as a share of the width of the one that steps off the other.
constexpr float kApartShare = 0.05f;
/// How far into one another the top and bottom edges of two billboards may reach, as a share of the height of one:
/// there, the edge of a label's box is the air over and under its letters.
constexpr float kTouchShare = 0.15f;

/// Whether `box` lies on `other` further than their edges may touch.
bool LiesOn(const Region& box, const Region& other) {
    const Region both = box.Within(other);
    return !both.IsEmpty() && both.Size().y > kTouchShare * glm::min(box.Size().y, other.Size().y);
}
/// Just under or over the figure, a billboard rather moves this share of its height down towards its place, or up
/// from it, than far aside.
constexpr float kDropShare = 0.5f;
constexpr float kRiseShare = 0.25f;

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

void GivesWay::Carry(PointsAtPlace& tail) {
    tails_.emplace_back(tail);
    tail.Follow(canvas_ ? canvas_->sideways : 0);
}

void GivesWay::OnEnable() {
    canvas_->heldBack = true;
}

Region GivesWay::Riding() const {
    const Canvas& canvas = *canvas_;
    if (!canvas.IsShown() || !Ui::Current().keepClear.Carries(Owner())) return {};
    return ScreenBoundsOf(canvas);
}

Region GivesWay::Measure() {
    Canvas& canvas = *canvas_;
    canvas.sideways = 0;
    canvas.lowered = 0;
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

std::optional<float> GivesWay::Nudge(const Region& box, const Region& keepOut, const Sidestep::Crowding& crowding) {
    if (box.IsEmpty() || !Sidestep::IsInWay(box, keepOut)) return std::nullopt;
    // A pixel more than the least that takes it out of the way.
    const float gap = Sidestep::Gap(box) + 1;
    const float height = box.Size().y;
    std::optional<float> least;
    for (const float lift : {keepOut.min.y - gap - box.max.y, keepOut.max.y + gap - box.min.y}) {
        const bool within = lift < 0 ? -lift <= kDropShare * height : lift <= kRiseShare * height;
        const Region moved = box.Moved({0, lift});
        const bool better = !least || glm::abs(lift) < glm::abs(*least);
        if (within && better && !Sidestep::IsInWay(moved, keepOut) && crowding(moved) == kClear) least = lift;
    }
    return least;
}

std::optional<float> GivesWay::RiseOver(const Region& box, const Region& keepOut, const std::vector<Region>& taken,
                                        const Sidestep::Crowding& crowding) const {
    if (box.IsEmpty()) return std::nullopt;
    // Just over the figure, or just over one of the billboards over him.
    const float gap = Sidestep::Gap(box) + 1;
    std::vector<float> lifts{keepOut.max.y + gap - box.min.y};
    for (const Region& other : taken) lifts.push_back(other.max.y + gap - box.min.y);
    std::ranges::sort(lifts);
    for (const float lift : lifts) {
        const Region moved = box.Moved({0, lift});
        if (lift > 0 && lift <= riseOver * box.Size().y && !Sidestep::IsInWay(moved, keepOut) &&
            crowding(moved) == kClear)
            return lift;
    }
    return std::nullopt;
}

std::optional<float> GivesWay::StepOff(const Region& placed, const Region& keepOut, const std::vector<Region>& taken,
                                       const Sidestep::Crowding& crowding) {
    std::vector<Region> under;
    std::ranges::copy_if(taken, std::back_inserter(under), [&](const Region& other) { return LiesOn(placed, other); });
    const auto clear = [&](const Region& moved) {
        return crowding(moved) == kClear && !Sidestep::IsInWay(moved, keepOut);
    };
    const std::optional<Vec2> step = ShortestMoveOff(placed, under, {kApartShare * placed.Size().x, 0}, false, clear);
    if (!step) return std::nullopt;
    return step->x;
}

Region GivesWay::Place(const Region& box, const Region& keepOut, const Surroundings& around) {
    Canvas& canvas = *canvas_;
    crossingLeft_ = glm::max(0.0f, crossingLeft_ - Time::Delta());
    steadyLeft_ = glm::max(0.0f, steadyLeft_ - Time::Delta());
    const auto overlapsAny = [](const Region& placed, const std::vector<Region>& others) {
        return std::ranges::any_of(others, [&](const Region& other) { return placed.Overlaps(other); });
    };
    const std::optional<Vec2> anchor = PointOnScreen(Owner().Position());
    const auto crowding = [&](const Region& placed) {
        // It stands over its place, and so over whoever or whatever it speaks for, while the place is under it or
        // just beside it: stepped any further aside, it reads as the label of what it floats over then.
        const float beside = Sidestep::Gap(placed);
        const bool tied = !anchor || (anchor->x >= placed.min.x - beside && anchor->x <= placed.max.x + beside);
        if (!tied || placed.Within(Screen()) != placed || overlapsAny(placed, around.covered)) return kOutOfSight;
        const bool onAnother =
            std::ranges::any_of(around.taken, [&](const Region& other) { return LiesOn(placed, other); });
        return onAnother ? kOnAnother : kClear;
    };
    const std::optional<float> lift = Nudge(box, keepOut, crowding);
    Vec2 shift{0};
    if (lift) {
        shift.y = *lift;
        sidestep_ = {};
    } else if (!box.IsEmpty()) {
        shift.x = sidestep_.Offset(box, keepOut, crowding, steadyLeft_ == 0);
    }
    if (box.IsEmpty()) sidestep_ = {};
    if (sidestep_.Crossed()) crossingLeft_ = kCrossingSeconds;
    if (sidestep_.Crossed() || (shift.x != 0 && !aside_)) steadyLeft_ = kSteadySeconds;
    aside_ = shift.x != 0;
    // Off the billboards placed before it, or else out of sight until there is room for it: a label on a label reads
    // as neither.
    Region placed = box.Moved(shift);
    if (!placed.IsEmpty() && crowding(placed) == kOnAnother) {
        if (const std::optional<float> step = StepOff(placed, keepOut, around.taken, crowding)) {
            shift.x += *step;
            placed = placed.Moved({*step, 0});
        }
    }
    bool outOfSight = !placed.IsEmpty() && crowding(placed) != kClear;
    if (outOfSight && riseOver > kRiseShare) {
        if (const std::optional<float> over = RiseOver(box, keepOut, around.taken, crowding)) {
            shift = {0, *over};
            placed = box.Moved(shift);
            sidestep_ = {};
            aside_ = false;
            outOfSight = false;
        }
    }
    const float perUnit = PixelsPerUnit(Owner().Position());
    if (perUnit > 0) {
        canvas.sideways = shift.x / perUnit;
        canvas.lowered = -shift.y / perUnit;
    }
    for (PointsAtPlace* tail : tails_) {
        if (tail) tail->Follow(canvas.sideways);
    }
    canvas.heldBack = crossingLeft_ > 0 || outOfSight;
    return outOfSight ? Region{} : placed;
}

}  // namespace brumvale
