#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/timing/Time.h"

namespace brumvale {
namespace {

constexpr float kEaseOutSpeed = 15;
/// Touching this lightly is not being inside.
constexpr float kSkin = 1e-3f;
constexpr int kPushes = 4;
/// The search for a free spot: rings of so many probes, so far apart.
constexpr int kRings = 24;
constexpr int kProbes = 16;
constexpr float kRingGap = 0.25f;

/// The push that frees a circle from the obstacle it is deepest in, or none.
std::optional<Vec2> DeepestPush(const Vec2& center, float radius) {
    std::optional<Vec2> push;
    float deepest = kSkin;
    for (const Collider* obstacle : Physics::Current().Obstacles()) {
        const Shape& shape = obstacle->WorldShape();
        const float reach = shape.halfSize.x + shape.halfSize.y + shape.radius + radius;
        const Vec2 apart = center - shape.center;
        if (glm::dot(apart, apart) > reach * reach || !shape.StandsInTheWay()) continue;
        const Shape::Gap gap = shape.GapTo(center);
        if (radius - gap.distance <= deepest) continue;
        deepest = radius - gap.distance;
        push = gap.outward * deepest;
    }
    return push;
}

/// Where a few pushes leave a circle, unless they fail to free it, as between two solids that are too close.
std::optional<Vec2> Settle(Vec2 center, float radius) {
    for (int i = 0; i <= kPushes; ++i) {
        const auto push = DeepestPush(center, radius);
        if (!push) return center;
        center += *push;
    }
    return std::nullopt;
}

/// Whether a way leads into an obstacle that its start is not in, such as the wall behind a new counter.
bool CrossesAnotherObstacle(const Vec2& from, const Vec2& way) {
    const Vec2 direction = glm::normalize(way);
    return std::ranges::any_of(Physics::Current().Obstacles(), [&](const Collider* obstacle) {
        const Shape& shape = obstacle->WorldShape();
        const auto hit = shape.Hit({{from.x, (shape.bottom + shape.top) / 2, from.y}, {direction.x, 0, direction.y}});
        return hit && *hit < glm::length(way) && shape.StandsInTheWay();
    });
}

}  // namespace

void CharacterController::Move(const Vec3& motion) {
    const Vec2 reach = Reach(motion);
    if (reach != Vec2(0)) Shift(reach);
}

Vec2 CharacterController::Reach(const Vec3& motion) const {
    if (!IsLive() || motion == Vec3(0)) return Vec2(0);
    const Shape& shape = WorldShape();
    if (shape.radius <= 0) return Vec2(0);
    // While he is being eased out of a solid, he cannot walk.
    if (const auto push = DeepestPush(shape.center, shape.radius); push && glm::length(*push) > shape.radius / 2)
        return Vec2(0);

    // In strides too short to cross a thin wall.
    const int strides = static_cast<int>(glm::length(OnGround(motion)) / (shape.radius / 2)) + 1;
    Vec2 center = shape.center;
    for (int i = 0; i < strides; ++i) {
        const auto next = Settle(center + OnGround(motion) / static_cast<float>(strides), shape.radius);
        if (next && glm::distance(*next, center) <= shape.radius) center = *next;
    }
    return center - shape.center;
}

void CharacterController::LateUpdate() {
    const Shape& shape = WorldShape();
    const Vec2 way = WayOut(shape.center);
    if (way == Vec2(0)) return;
    // Nobody is ever seen standing inside what was built: one whose middle it covers is out of it at once.
    const auto push = DeepestPush(shape.center, shape.radius);
    const bool covered = push && glm::length(*push) > shape.radius;
    Shift(covered ? way : way * std::min(kEaseOutSpeed * Time::Delta() / glm::length(way), 1.0f));
}

Vec2 CharacterController::WayOut(const Vec2& center) const {
    const float radius = WorldShape().radius;
    const auto free = Settle(center, radius);
    if (free == center || (free && !CrossesAnotherObstacle(center, *free - center))) return *free - center;
    for (int ring = 1; ring <= kRings; ++ring) {
        for (int probe = 0; probe < kProbes; ++probe) {
            const float angle = 2 * kPi * static_cast<float>(probe) / kProbes;
            const Vec2 way = Vec2(std::cos(angle), std::sin(angle)) * (kRingGap * static_cast<float>(ring));
            if (!DeepestPush(center + way, radius) && !CrossesAnotherObstacle(center, way)) return way;
        }
    }
    return free.value_or(center) - center;
}

void CharacterController::Shift(const Vec2& offset) {
    Owner().SetPosition(Owner().Position() + Vec3(offset.x, 0, offset.y));
}

}  // namespace brumvale
