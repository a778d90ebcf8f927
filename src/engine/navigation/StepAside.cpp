#include "engine/navigation/StepAside.h"

#include <cmath>

#include "engine/navigation/PathAgent.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Stage.h"
#include "engine/timing/Time.h"

namespace brumvale {
namespace {

/// Two who stand exactly on one spot have no side to step to: the character steps back.
constexpr float kSameSpot = 1e-4f;
/// A way with this much of the room asked for is open.
constexpr float kRoomEnough = 0.9f;

}  // namespace

void StepAside::LateUpdate() {
    if (!controller || !controller->IsLive()) {
        lastAt_.reset();
        return;
    }
    const Vec2 at = OnGround(Owner().Position());
    Vec2 away(0);
    Vec2 heldOff(0);
    for (const PathAgent* agent : Stage<PathAgent>::Current().Members()) {
        if (!agent || !agent->IsLive() || &agent->Owner() == &Owner()) continue;
        const Vec2 them = OnGround(agent->Owner().Position());
        const Vec2 apart = at - them;
        const float distance = glm::length(apart);
        const Vec2 heading = OnGround(agent->Velocity());
        if (heading != Vec2(0)) {
            const Vec2 ahead = glm::normalize(heading);
            const Vec2 right(ahead.y, -ahead.x);
            const float along = glm::dot(apart, ahead);
            const float off = glm::dot(apart, right);
            if (along < -clearance || along > lookAhead || std::abs(off) >= passingClearance) continue;
            // Off the walker's line, to the side he is on already; straight ahead, to the walker's right.
            const float needed = passingClearance - std::abs(off);
            away += SideWithRoom(right * (off < 0 ? -1.0f : 1.0f), needed, ahead) * needed;
            continue;
        }
        if (distance >= clearance) continue;
        const Vec2 side = distance > kSameSpot ? apart / distance : -glm::normalize(OnGround(Owner().Forward()));
        // Whatever he walked into since the last frame holds him off at once; one who stopped on him eases him off.
        const float before = lastAt_ ? std::min(glm::distance(*lastAt_, them), clearance) : distance;
        const float walkedIn = std::max(before - distance, 0.0f);
        heldOff += side * walkedIn;
        const float needed = clearance - distance - walkedIn;
        if (needed <= 0) continue;
        if (glm::length(controller->Reach(Vec3(side.x, 0, side.y) * needed)) >= needed * kRoomEnough) {
            away += side * needed;
            continue;
        }
        // Where a solid stops him, round the one who stands, along it.
        const float apartAfter = distance + walkedIn;
        const float round = std::sqrt(clearance * clearance - apartAfter * apartAfter);
        away += SideWithRoom(Vec2(-side.y, side.x), round, side) * round;
    }
    if (heldOff != Vec2(0)) controller->Move(Vec3(heldOff.x, 0, heldOff.y));
    const float length = glm::length(away);
    if (length > 0) controller->Move(Vec3(away.x, 0, away.y) * std::min(speed * Time::Delta() / length, 1.0f));
    lastAt_ = OnGround(Owner().Position());
}

Vec2 StepAside::SideWithRoom(const Vec2& side, float needed, const Vec2& ahead) const {
    const auto room = [&](const Vec2& way) { return glm::length(controller->Reach(Vec3(way.x, 0, way.y) * needed)); };
    const float there = room(side);
    if (there >= needed * kRoomEnough) return side;
    const float otherway = room(-side);
    if (otherway >= needed * kRoomEnough) return -side;
    if (std::max(there, otherway) > room(ahead)) return there >= otherway ? side : -side;
    return ahead;
}

}  // namespace brumvale
