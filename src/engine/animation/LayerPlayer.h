#pragma once

#include "engine/animation/AnimatorController.h"

namespace brumvale {

class Rig;

/// Where one layer of one animator stands: its clip, the clip it is fading from, and the next event.
class LayerPlayer {
public:
    using State = AnimatorController::State;

    explicit LayerPlayer(const AnimatorController::LayerRules& rules) : rules_(&rules) {}

    const AnimatorController::LayerRules& Rules() const { return *rules_; }

    /// Tells the layer which state its conditions pick, if any.
    void Pick(const State* state);
    void Trigger(const State& state) { Enter(&state); }

    /// Plays on for up to `seconds`, which it counts down, and stops at the first event it meets.
    const std::string* RunToEvent(float& seconds);

    /// Nothing would change if time passed.
    bool IsStill() const;
    void BlendInto(Rig& rig, float weight) const;

private:
    struct Playhead {
        const State* state = nullptr;
        float time = 0;
    };

    void Enter(const State* state);
    void Pass(float seconds);
    bool Returns() const;

    const AnimatorController::LayerRules* rules_;
    const State* picked_ = nullptr;
    Playhead current_;
    Playhead previous_;
    std::size_t nextEvent_ = 0;
    float fade_ = 1;
    bool begun_ = false;
};

}  // namespace brumvale
