#include "engine/animation/AnimatorController.h"

#include "engine/core/Lists.h"

namespace brumvale {

AnimatorController& AnimatorController::Layer(float weight) {
    layers_.push_back({.weight = weight});
    return *this;
}

AnimatorController& AnimatorController::Fade(float seconds) {
    layers_.back().fadeSeconds = seconds;
    return *this;
}

AnimatorController& AnimatorController::Play(Clip clip, std::vector<Condition> when) {
    return AddState({.clip = std::move(clip), .conditions = std::move(when)});
}

AnimatorController& AnimatorController::OnTrigger(std::string trigger, Clip clip, Then then) {
    return AddState({.clip = std::move(clip), .trigger = std::move(trigger), .then = then});
}

AnimatorController& AnimatorController::AddState(State state) {
    for (const Clip::Track& track : state.clip.Tracks()) {
        AddIfAbsent(joints_, track.joint);
        state.joints.push_back(IndexOf(joints_, track.joint));
    }
    layers_.back().states.push_back(std::move(state));
    return *this;
}

}  // namespace brumvale
