#pragma once

#include <array>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Object.h"

namespace brumvale {

/// The objects that an animator moves, and the pose being blended for them.
class Rig {
public:
    /// Finds the joints on and below `root`, and takes their present pose as their rest.
    Rig(Object& root, const std::vector<std::string>& joints);

    void BeginPose();
    /// Makes the pose so far the one that the next clips blend away from.
    void BeginLayer();
    void Blend(const AnimatorController::State& state, float time, float weight);
    /// Writes only the channels that have changed, which leaves the others to tweens and scripts.
    void Apply();

private:
    /// A value for each `Clip::Channel`, relative to rest.
    struct JointPose {
        std::array<Vec3, 3> channels{Vec3(0), Vec3(0), Vec3(1)};

        Vec3& operator[](Clip::Channel channel) { return channels[static_cast<std::size_t>(channel)]; }
    };

    struct Joint {
        JointPose pose;
        JointPose below;
        JointPose applied;
    };

    struct Bone {
        Handle<Object> object;
        int joint;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
    };

    std::vector<Joint> joints_;
    std::vector<Bone> bones_;
};

}  // namespace brumvale
