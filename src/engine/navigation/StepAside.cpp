#include "engine/navigation/StepAside.h"

#include "engine/navigation/PathAgent.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Stage.h"
#include "engine/timing/Time.h"

namespace brumvale {
namespace {

/// Two who stand exactly on one spot have no side to step to: the character steps back.
constexpr float kSameSpot = 1e-4f;

}  // namespace

void StepAside::LateUpdate() {
    if (!controller || !controller->IsLive()) return;
    const Vec2 at = OnGround(Owner().Position());
    Vec2 away(0);
    for (const PathAgent* agent : Stage<PathAgent>::Current().Members()) {
        if (!agent || !agent->IsLive() || &agent->Owner() == &Owner()) continue;
        const Vec2 apart = at - OnGround(agent->Owner().Position());
        const float distance = glm::length(apart);
        const Vec2 heading = OnGround(agent->Velocity());
        if (heading != Vec2(0)) {
            if (distance >= passingClearance) continue;
            // Off the walker's line, to the side he is on already; straight ahead, to the walker's right.
            const Vec2 right = glm::normalize(Vec2(heading.y, -heading.x));
            away += right * (glm::dot(apart, right) < 0 ? -1.0f : 1.0f) * (passingClearance - distance);
            continue;
        }
        if (distance >= clearance) continue;
        const Vec2 side = distance > kSameSpot ? apart / distance : -glm::normalize(OnGround(Owner().Forward()));
        away += side * (clearance - distance);
    }
    const float length = glm::length(away);
    if (length <= 0) return;
    controller->Move(Vec3(away.x, 0, away.y) * std::min(speed * Time::Delta() / length, 1.0f));
}

}  // namespace brumvale
