/*
 * Compares the solids' present shapes with those of the last update, and reports a footprint only
 * once its shape has held still from one update to the next. Update drops solids that are gone,
 * then sorts the rest into unsettled and settled. WayOutOfUnsettled works on that unsettled list,
 * plus whatever has been added since.
 */
#include "engine/navigation/SolidWatch.h"

#include <algorithm>
#include <span>

#include "engine/physics/Physics.h"

namespace brumvale {

void SolidWatch::Update(const std::function<void(const Shape&)>& changed) {
    AddNewSolids();
    std::erase_if(solids_, [&](const Solid& solid) {
        const bool gone = !solid.collider || solid.collider->Serial() != solid.serial;
        // A solid that never settled has no footprint, so nothing was cut out for it.
        if (gone && solid.footprint) changed(*solid.footprint);
        return gone;
    });
    unsettled_.clear();
    for (Solid& solid : solids_) {
        const Shape& shape = solid.collider->WorldShape();
        if (solid.lastSeen != shape) {
            solid.lastSeen = shape;
            unsettled_.push_back(solid.collider);
        } else if (solid.footprint != shape) {
            // Both places are reported: the old one becomes floor again and the new one is cut
            // out.
            if (solid.footprint) changed(*solid.footprint);
            solid.footprint = shape;
            changed(shape);
        }
    }
}

Vec2 SolidWatch::WayOutOfUnsettled(const Vec2& point, float margin) {
    AddNewSolids();
    Vec2 deepest(0);
    for (const Collider* collider : unsettled_) {
        if (!collider) continue;
        const Shape& shape = collider->WorldShape();
        if (!shape.StandsInTheWay()) continue;
        const Shape::Gap gap = shape.GapTo(point);
        // With a margin of 0.4 and a gap of 0.1 the push is 0.3. Pushes are not added up; the
        // longest wins.
        const Vec2 way = gap.outward * (margin - gap.distance);
        if (gap.distance < margin && glm::dot(way, way) > glm::dot(deepest, deepest)) deepest = way;
    }
    return deepest;
}

std::vector<Shape> SolidWatch::Footprints() const {
    std::vector<Shape> footprints;
    for (const Solid& solid : solids_) {
        if (solid.footprint && solid.footprint->StandsInTheWay()) footprints.push_back(*solid.footprint);
    }
    return footprints;
}

void SolidWatch::AddNewSolids() {
    const bool firstLook = lastSerial_ == 0;
    const auto& obstacles = Physics::Current().Obstacles();
    // The binary search relies on the obstacles being in ascending order of serial.
    const auto firstNew = std::ranges::upper_bound(obstacles, lastSerial_, {}, &Collider::Serial);
    for (Collider* obstacle : std::span(firstNew, obstacles.end())) {
        // Set before the check of the kind, so that obstacles of other kinds are not looked at
        // again either.
        lastSerial_ = obstacle->Serial();
        if (obstacle->Kind() != ColliderKind::Solid) continue;
        solids_.push_back({obstacle, lastSerial_});
        // What the scene was loaded with stands already.
        if (firstLook) {
            solids_.back().lastSeen = obstacle->WorldShape();
        } else {
            unsettled_.push_back(obstacle);
        }
    }
}

}  // namespace brumvale
