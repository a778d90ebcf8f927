#include "engine/ui/KeepClear.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"

namespace brumvale {
namespace {

/// What is left between a box that steps aside and the region it keeps off, as a share of the box's width: enough
/// for a bubble that is still popping in to grow by a frame's worth and stay clear.
constexpr float kGapShare = 0.1f;
/// How far past the middle of a box, as a share of its width, the region must go before the box crosses over.
constexpr float kCrossingShare = 0.25f;

}  // namespace

std::optional<Vec2> PointOnScreen(const Vec3& point) {
    const Vec4 clip = Camera::Current().ViewProjection() * Vec4(point, 1);
    if (clip.w <= 0) return std::nullopt;
    return (Vec2(clip) / clip.w + 1.0f) / 2.0f * Input::ScreenSize();
}

Region UprightOnScreen(const Vec3& base, float halfWidth, float height) {
    const Vec3 side = Camera::Current().Rotation() * kRight * halfWidth;
    const Vec3 top = base + kUp * height;
    Region bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : {base - side, base + side, top - side, top + side}) {
        const std::optional<Vec2> point = PointOnScreen(corner);
        if (!point) return {};
        bounds = {glm::min(bounds.min, *point), glm::max(bounds.max, *point)};
    }
    return bounds;
}

Region KeepClear::OnScreen() const {
    if (!figure || !figure->IsActive()) return {};
    Region body = UprightOnScreen(figure->Position(), halfWidth, height);
    if (!hands || !top || body.IsEmpty()) return body;
    const Vec3 base = hands->Position();
    const Region load = UprightOnScreen(base, halfWidth, top->Position().y - base.y + headroom);
    return body.Joined(load);
}

bool KeepClear::Carries(const Object& object) const {
    for (const Object* above = &object; above; above = above->Parent()) {
        if (above == figure.Get()) return true;
    }
    return false;
}

bool Sidestep::IsInWay(const Region& box, const Region& keepOut) {
    return box.Grown(Gap(box)).Overlaps(keepOut);
}

float Sidestep::Gap(const Region& box) {
    return kGapShare * box.Size().x;
}

float Sidestep::Offset(const Region& box, const Region& keepOut, const Crowding& crowding, bool settled) {
    crossed_ = false;
    if (!IsInWay(box, keepOut)) {
        side_ = 0;
        return 0;
    }
    const float gap = Gap(box);
    const auto offsetTo = [&](int side) {
        return side > 0 ? keepOut.max.x + gap - box.min.x : keepOut.min.x - gap - box.max.x;
    };
    const auto crowdingOn = [&](int side) { return crowding ? crowding(box.Moved({offsetTo(side), 0})) : 0; };
    const float apart = box.Center().x - keepOut.Center().x;
    const int nearer = apart < 0 ? -1 : 1;
    if (side_ == 0) {
        side_ = crowdingOn(-nearer) < crowdingOn(nearer) ? -nearer : nearer;
    } else {
        const int here = crowdingOn(side_);
        const int there = crowdingOn(-side_);
        const bool wellPast = settled && nearer != side_ && glm::abs(apart) > kCrossingShare * box.Size().x;
        if (there < here || (wellPast && there == here)) {
            side_ = -side_;
            crossed_ = true;
        }
    }
    return offsetTo(side_);
}

}  // namespace brumvale
