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
    // Whatever he walked into since the last frame holds him off at once; one who stopped on him eases him off.
    if (lastAt_) HoldOff(*lastAt_);
    const Vec2 at = OnGround(Owner().Position());
    Vec2 away(0);
    for (const PathAgent* agent : Stage<PathAgent>::Current().Members()) {
        if (!agent || !agent->IsLive() || &agent->Owner() == &Owner()) continue;
        const Vec2 apart = at - OnGround(agent->Owner().Position());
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
        const float needed = clearance - distance;
        if (Room(side, needed) >= needed * kRoomEnough) {
            away += side * needed;
            continue;
        }
        // Where a solid stops him, round the one who stands, along it.
        const float round = std::sqrt(clearance * clearance - distance * distance);
        away += SideWithRoom(Vec2(-side.y, side.x), round, side) * round;
    }
    if (const float length = glm::length(away); length > 0) {
        controller->Move(Vec3(away.x, 0, away.y) * std::min(speed * Time::Delta() / length, 1.0f));
        // Nor does stepping aside take him into one who stands.
        HoldOff(at);
    }
    lastAt_ = OnGround(Owner().Position());
}

void StepAside::HoldOff(const Vec2& from) {
    const Vec2 at = OnGround(Owner().Position());
    Vec2 back(0);
    for (const PathAgent* agent : Standing()) {
        const Vec2 them = OnGround(agent->Owner().Position());
        const float distance = glm::distance(at, them);
        const float before = std::min(glm::distance(from, them), clearance);
        if (distance >= before) continue;
        const Vec2 side = distance > kSameSpot ? (at - them) / distance : glm::normalize(from - at);
        back += side * (before - distance);
    }
    if (back != Vec2(0)) controller->Move(Vec3(back.x, 0, back.y));
}

std::vector<const PathAgent*> StepAside::Standing() const {
    std::vector<const PathAgent*> standing;
    for (const PathAgent* agent : Stage<PathAgent>::Current().Members()) {
        if (agent && agent->IsLive() && &agent->Owner() != &Owner() && agent->Velocity() == Vec3(0))
            standing.push_back(agent);
    }
    return standing;
}

Vec2 StepAside::SideWithRoom(const Vec2& side, float needed, const Vec2& ahead) const {
    const float there = Room(side, needed);
    if (there >= needed * kRoomEnough) return side;
    const float otherway = Room(-side, needed);
    if (otherway >= needed * kRoomEnough) return -side;
    if (std::max(there, otherway) > Room(ahead, needed)) return there >= otherway ? side : -side;
    return ahead;
}

float StepAside::Room(const Vec2& way, float needed) const {
    float room = glm::dot(controller->Reach(Vec3(way.x, 0, way.y) * needed), way);
    const Vec2 at = OnGround(Owner().Position());
    for (const PathAgent* agent : Standing()) {
        const Vec2 them = OnGround(agent->Owner().Position()) - at;
        const float ahead = glm::dot(them, way);
        const float off = std::abs(glm::dot(them, Vec2(-way.y, way.x)));
        if (ahead > 0 && off < clearance)
            room = std::min(room, std::max(ahead - std::sqrt(clearance * clearance - off * off), 0.0f));
    }
    return room;
}

}  // namespace brumvale
