/*
 * Registers with the billboard above it, then shifts the opposite way to the billboard, converted
 * to canvas units and limited to the reach.
 */
#include "engine/ui/PointsAtPlace.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GivesWay.h"

namespace brumvale {

void PointsAtPlace::Awake() {
    if (auto* billboard = Owner().GetInParents<GivesWay>()) billboard->Carry(*this);
}

void PointsAtPlace::Follow(float sideways) {
    const Vec3 at = Owner().LocalPosition();
    const float back = -sideways * Canvas::kUnitsPerWorldUnit;
    Owner().SetLocalPosition({glm::clamp(back, -reach_, reach_), at.y, at.z});
}

}  // namespace brumvale
