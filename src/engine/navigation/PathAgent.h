#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Stage.h"

namespace brumvale {

/// Walks its object to a target along the mesh, facing its way, and stops exactly on the target or as near as it can
/// get. Agents pass through each other. The object may be moved or re-parented from outside at any time.
class PathAgent : public Staged<PathAgent> {
public:
    /// Null stops the agent. Setting the same target again costs nothing, and a target that moves is followed.
    void SetTarget(Object* target);
    Object* Target() const { return target_; }

    /// There is a target, and the way to it has not been worked out yet.
    bool PathPending() const { return target_ && !plan_; }
    Vec3 Velocity() const { return velocity_; }
    float RemainingDistance() const;

    void OnDisable() override;
    /// Moves the agent out of a solid that springs up on it, which its path does not go round until it stands still. It
    /// comes after the tweens, which is when what is built grows.
    void LateUpdate() override;

    bool canMove = true;
    /// Within `endReachedDistance` of the path's end. Worked out anew at every update, so clearing it does not last.
    bool reachedEnd = false;
    float maxSpeed = 3;
    float endReachedDistance = 0.02f;
    /// In degrees a second.
    float turnSpeed = 720;

private:
    friend class Stage<PathAgent>;

    struct Plan {
        Vec3 goal;
        int meshVersion;
        /// What is left of the way, the next corner last.
        std::vector<Vec3> corners;
        /// Where the agent was left, to notice when something else moves it.
        Vec3 position;
    };

    void Advance();
    bool PlanIsStale() const;
    void Replan();
    void Walk();

    Handle<Object> target_;
    std::optional<Plan> plan_;
    Vec3 velocity_{0};
};

}  // namespace brumvale
