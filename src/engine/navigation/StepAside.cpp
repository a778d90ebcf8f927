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
        if (!agent || !agent->IsLive() || &agent->Owner() == &Owner() || agent->Velocity() != Vec3(0)) continue;
        const Vec2 apart = at - OnGround(agent->Owner().Position());
        const float distance = glm::length(apart);
        if (distance >= clearance) continue;
        const Vec2 side = distance > kSameSpot ? apart / distance : -glm::normalize(OnGround(Owner().Forward()));
        away += side * (clearance - distance);
    }
    const float length = glm::length(away);
    if (length <= 0) return;
    controller->Move(Vec3(away.x, 0, away.y) * std::min(speed * Time::Delta() / length, 1.0f));
}

}  // namespace brumvale
