/*
 * Picks a clip for each layer from the parameters, runs the layers forward and blends them onto
 * the rig. Setters only store a value and raise a flag; the work waits for Advance. `choiceDue_`
 * asks ChooseClips to look at the states again, and `poseDue_` asks for a new Pose, so an animator
 * with nothing to change does little.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/LayerPlayer.h"
#include "engine/animation/Rig.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/timing/Time.h"

namespace brumvale {

Animator::Animator() : Animator(AnimatorController().Share()) {}

Animator::Animator(Clip clip) : Animator(AnimatorController().Play(std::move(clip)).Share()) {}

Animator::Animator(SharedController controller) : controller_(std::move(controller)) {
    // One weight for each player: the loops below use the same index for both.
    for (const auto& rules : controller_->Layers()) {
        layers_.emplace_back(rules);
        weights_.push_back(rules.weight);
    }
}

Animator::~Animator() = default;

void Animator::SetInteger(std::string_view parameter, int value) {
    const auto known = std::ranges::find(parameters_, parameter, &Parameter::name);
    if (known == parameters_.end()) {
        // Most likely a misspelt name, or a clip that was left out: the look it was meant for never shows.
        if (!controller_->Reads(parameter))
            Log::Warning("{}: no clip of its animator reads \"{}\"", Owner().Name(), parameter);
        parameters_.push_back({std::string(parameter), value});
    } else if (std::exchange(known->value, value) == value) {
        return;
    }
    // Reached for a changed value and for any first one, even 0. Setting the same value again
    // returns above and costs no new choice.
    choiceDue_ = true;
}

int Animator::GetInteger(std::string_view parameter) const {
    const auto known = std::ranges::find(parameters_, parameter, &Parameter::name);
    return known == parameters_.end() ? 0 : known->value;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Weights may outnumber the layers; the extra ones are only stored. Indices skipped over start
    // at 0, and a negative one makes `at` throw.
    if (layer >= Count(weights_)) weights_.resize(layer + 1);
    weights_.at(layer) = Clamp01(weight);
    poseDue_ = true;
}

float Animator::LayerWeight(int layer) const {
    return layer < Count(weights_) ? weights_.at(layer) : 0;
}

void Animator::Rewind() {
    for (LayerPlayer& layer : layers_) layer = LayerPlayer(layer.Rules());
    choiceDue_ = true;
}

void Animator::On(std::string event, std::function<void()> listener) {
    listeners_.push_back({std::move(event), std::move(listener)});
}

void Animator::OnDisable() {
    if (!Owner().IsActive()) Rewind();
}

// Time stops at each event, so a listener that pauses the animator or changes its clip does so on the very spot.
void Animator::Advance() {
    // A negative speed counts as 0: clips do not run backwards.
    const float seconds = (realTime ? Time::RealDelta() : Time::Delta()) * std::max(speed, 0.0f);
    ChooseClips();
    for (std::size_t i = 0; i < layers_.size() && IsLive(); ++i) {
        if (layers_[i].IsStill()) continue;
        poseDue_ |= weights_[i] > 0;
        float left = seconds;
        while (const std::string* event = layers_[i].RunToEvent(left)) {
            // A layer of weight 0 still moves on, but its events go unheard.
            if (weights_[i] > 0) Raise(*event);
            // The listener may have stopped this animator, so that is checked before more time is
            // spent.
            if (!IsLive()) break;
            ChooseClips();
        }
    }
    // The flag is cleared only while the object is active, so a pose that is due waits for it to
    // return.
    if (Owner().IsActive() && std::exchange(poseDue_, false)) Pose();
}

void Animator::ChooseClips() {
    if (!std::exchange(choiceDue_, false)) return;
    poseDue_ = true;
    const auto holds = [this](const auto& condition) { return GetInteger(condition.parameter) == condition.value; };
    std::vector<std::string_view> taken;
    for (LayerPlayer& layer : layers_) {
        const auto& states = layer.Rules().states;
        // The first state whose conditions all hold wins, so order is priority. One without
        // conditions always matches and belongs after the others.
        const auto picked = std::ranges::find_if(states, [&](const auto& state) {
            return state.trigger.empty() && std::ranges::all_of(state.conditions, holds);
        });
        layer.Pick(picked == states.end() ? nullptr : &*picked);
        for (const auto& state : states) {
            if (state.trigger.empty() || !GetBool(state.trigger)) continue;
            layer.Trigger(state);
            taken.push_back(state.trigger);
        }
    }
    // Cleared only after the loop, so that one trigger can start a state on several layers. A
    // trigger that no layer takes stays set.
    for (const std::string_view trigger : taken) SetBool(trigger, false);
}

void Animator::Raise(const std::string& event) {
    // By index, and on a copy: a listener may add others.
    for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
        if (listeners_[i].event == event) Guarded(Owner().Name(), std::function(listeners_[i].call));
    }
}

void Animator::Pose() {
    if (!rig_) rig_ = std::make_unique<Rig>(Owner(), controller_->Joints());
    rig_->BeginPose();
    for (std::size_t i = 0; i < layers_.size(); ++i) layers_[i].BlendInto(*rig_, weights_[i]);
    rig_->Apply();
}

}  // namespace brumvale
