/*
 * Sums the weighted clip values for each joint, then writes them to the objects bound to it. A
 * pose takes BeginPose, then BeginLayer and its Blend calls for each layer from the lowest up,
 * then Apply. Several objects may share a joint, each keeping its own rest.
 */
#include "engine/animation/Rig.h"

#include "engine/core/Lists.h"

namespace brumvale {

using enum Clip::Channel;

Rig::Rig(Object& root, const std::vector<std::string>& joints) : joints_(joints.size()) {
    const auto bind = [&](Object& object, std::string_view name) {
        const int joint = IndexOf(joints, name);
        if (joint == Count(joints)) return;
        bones_.push_back({object, joint, object.LocalPosition(), object.LocalRotation(), object.LocalScale()});
    };
    bind(root, "");
    for (const auto& child : root.Children()) {
        child->Visit([&](Object& object) {
            // An unnamed child would otherwise match "", which stands for the root alone.
            if (!object.Name().empty()) bind(object, object.Name());
        });
    }
}

void Rig::BeginPose() {
    for (Joint& joint : joints_) joint.applied = std::exchange(joint.pose, {});
}

void Rig::BeginLayer() {
    for (Joint& joint : joints_) joint.below = joint.pose;
}

void Rig::Blend(const AnimatorController::State& state, float time, float weight) {
    constexpr float kFullTurn = 360;
    const auto& tracks = state.clip.Tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        Joint& joint = joints_[state.joints[i]];
        const Clip::Channel channel = tracks[i].channel;
        // Measured from the layers below, not from the running pose, so two fading clips add up in
        // either order: 4 at 0.25 and 8 at 0.75 over 0 give 7.
        Vec3 change = tracks[i].At(time) - joint.below[channel];
        // A partial blend takes the short way round: from 350 to 10 the change is -340, which
        // becomes 20.
        if (channel == Rotation && weight < 1) change -= kFullTurn * glm::round(change / kFullTurn);
        joint.pose[channel] += change * weight;
    }
}

void Rig::Apply() {
    for (const Bone& bone : bones_) {
        Object* object = bone.object;
        if (!object) continue;
        JointPose& pose = joints_[bone.joint].pose;
        JointPose& old = joints_[bone.joint].applied;
        // Compared with the last pose, not with the object, so a channel is written once on its
        // return to rest and then left alone.
        if (pose[Position] != old[Position]) object->SetLocalPosition(bone.restPosition + pose[Position]);
        if (pose[Rotation] != old[Rotation]) object->SetLocalRotation(bone.restRotation * Euler(pose[Rotation]));
        if (pose[Scale] != old[Scale]) object->SetLocalScale(bone.restScale * pose[Scale]);
    }
}

}  // namespace brumvale
