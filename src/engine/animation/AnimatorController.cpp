/*
 * Builds a table of layers and their states through chained calls that return the controller
 * itself. Fade and the calls that add clips act on the last layer, so the order of calls decides
 * both the layer a state lands in and its place there. Joint names are gathered into one list
 * shared by all layers.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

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

AnimatorController& AnimatorController::OnTrigger(std::string_view trigger, Clip clip, Then then) {
    return AddState({.clip = std::move(clip), .trigger = std::string(trigger), .then = then});
}

AnimatorController& AnimatorController::AddState(State state) {
    for (const Clip::Track& track : state.clip.Tracks()) {
        // Tracks on the same joint share one index: with "Hip" and "Leg" listed, another "Leg"
        // track stores 1.
        AddIfAbsent(joints_, track.joint);
        state.joints.push_back(IndexOf(joints_, track.joint));
    }
    layers_.back().states.push_back(std::move(state));
    return *this;
}

bool AnimatorController::Reads(std::string_view parameter) const {
    return std::ranges::any_of(layers_, [parameter](const LayerRules& rules) {
        return std::ranges::any_of(rules.states, [parameter](const State& state) {
            return state.trigger == parameter || std::ranges::any_of(state.conditions, [parameter](const Condition& c) {
                       return c.parameter == parameter;
                   });
        });
    });
}

}  // namespace brumvale
