/*
 * Walks an object along a stored plan. Advance clears the velocity, replans if the plan no longer
 * fits the world, walks one step and then works out whether the end is reached. The plan keeps its
 * corners in reverse, so the next one is popped off the back. LateUpdate may push the object out
 * of a solid, and the next Advance notices this as a move from outside.
 */
#include "engine/navigation/PathAgent.h"

#include "engine/navigation/NavMesh.h"
#include "engine/timing/Time.h"

namespace brumvale {
namespace {

/// Anything that has moved less than this is where it was.
constexpr float kUnmoved = 0.005f;

bool HasMoved(const Vec3& from, const Vec3& to) {
    return SquaredLength(to - from) > kUnmoved * kUnmoved;
}

}  // namespace

void PathAgent::SetTarget(Object* target) {
    if (target == target_) return;
    target_ = target;
    plan_.reset();
    // With the plan just dropped, this is the straight distance to the new target. Clearing the
    // flag here keeps an old arrival from being read before the next Advance.
    if (target && RemainingDistance() > endReachedDistance) reachedEnd = false;
}

float PathAgent::RemainingDistance() const {
    if (!target_) return 0;
    Vec3 at = Owner().Position();
    if (!plan_) return glm::length(Flat(target_->Position() - at));
    float distance = 0;
    for (auto corner = plan_->corners.rbegin(); corner != plan_->corners.rend(); ++corner) {
        distance += glm::length(Flat(*corner - std::exchange(at, *corner)));
    }
    return distance;
}

void PathAgent::OnDisable() {
    plan_.reset();
    velocity_ = Vec3(0);
}

void PathAgent::LateUpdate() {
    NavMesh* mesh = NavMesh::instance;
    if (!mesh) return;
    const Vec2 way = mesh->WayOutOfUnsettled(OnGround(Owner().Position()));
    if (way != Vec2(0)) Owner().SetPosition(Owner().Position() + Vec3(way.x, 0, way.y));
}

void PathAgent::Advance() {
    velocity_ = Vec3(0);
    if (!target_) return;
    if (PlanIsStale()) Replan();
    if (plan_ && canMove) Walk();
    reachedEnd = RemainingDistance() <= endReachedDistance;
}

bool PathAgent::PlanIsStale() const {
    const NavMesh* mesh = NavMesh::instance;
    // A new mesh version counts only once the mesh is ready, so agents keep their plans while
    // tiles are still being baked.
    return !plan_ || HasMoved(plan_->goal, target_->Position()) || HasMoved(plan_->position, Owner().Position()) ||
           (mesh && mesh->IsReady() && mesh->Version() != plan_->meshVersion);
}

void PathAgent::Replan() {
    const NavMesh* mesh = NavMesh::instance;
    const Vec3 position = Owner().Position();
    const Vec3 goal = target_->Position();
    const std::vector<Vec3> path =
        mesh ? mesh->FindPath(position, goal) : std::vector{Vec3(goal.x, position.y, goal.z)};
    plan_.reset();
    // An empty path leaves no plan, so the way stays pending and the next Advance tries again.
    if (!path.empty()) plan_ = Plan{goal, mesh ? mesh->Version() : 0, {path.rbegin(), path.rend()}, position};
}

void PathAgent::Walk() {
    std::vector<Vec3>& corners = plan_->corners;
    if (corners.empty() || maxSpeed <= 0) return;

    const Vec3 start = Owner().Position();
    Vec3 position = start;
    float stride = maxSpeed * Time::Delta();
    // One step may pass several corners: a stride of 0.3 with a corner 0.1 away leaves 0.2 for the
    // next stretch.
    while (!corners.empty() && glm::distance(position, corners.back()) <= stride) {
        stride -= glm::distance(position, corners.back());
        position = corners.back();
        corners.pop_back();
    }
    if (!corners.empty()) {
        // The loop ended with this corner farther off than the stride, so the difference is not
        // zero and can be normalized.
        velocity_ = glm::normalize(corners.back() - position) * maxSpeed;
        position = MoveTowards(position, corners.back(), stride);
    }
    Owner().SetPosition(position);
    plan_->position = position;

    // On reaching the last corner the velocity stays zero, so the step itself gives the heading.
    const Vec3 heading = Flat(corners.empty() ? position - start : velocity_);
    if (HasMoved(Vec3(0), heading)) {
        Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(heading), turnSpeed * Time::Delta()));
    }
}

}  // namespace brumvale
