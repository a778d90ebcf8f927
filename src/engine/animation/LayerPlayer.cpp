/*
 * Moves one layer through its clip while fading out the clip before it. Pick and Trigger lead to
 * Enter, which turns the current playhead into the fading one. RunToEvent cuts the time at events
 * and clip ends, and Pass advances the fade by each piece. An event ends the call early, so it
 * must be called again with the remaining seconds until it returns null.
 */
#include "engine/animation/LayerPlayer.h"

#include <cmath>

#include "engine/animation/Rig.h"
#include "engine/timing/Time.h"

namespace brumvale {

void LayerPlayer::Pick(const State* state) {
    // The pick is stored even while a returning clip plays on, because that clip enters the stored
    // pick at its end.
    if (std::exchange(picked_, state) != state && !Returns()) Enter(state);
}

const std::string* LayerPlayer::RunToEvent(float& seconds) {
    while (current_.state) {
        const Clip& clip = current_.state->clip;
        const bool eventAhead = nextEvent_ < clip.Events().size();
        const float stop = eventAhead ? clip.Events()[nextEvent_].time : clip.Length();
        if (!Time::Reached(current_.time + seconds, stop)) {
            current_.time += seconds;
            break;
        }
        // From 0.3 with an event at 0.4 and 0.25 seconds to play, 0.1 passes and 0.15 is left for
        // the next call.
        const float passed = std::min(stop - current_.time, seconds);
        Pass(passed);
        seconds -= passed;
        // Set exactly, so that IsStill can compare the time with the clip's length.
        current_.time = stop;

        if (eventAhead) return &clip.Events()[nextEvent_++].name;
        if (Returns()) {
            Enter(picked_);
        } else if (clip.IsLooping()) {
            current_.time = 0;
            nextEvent_ = 0;
        } else {
            break;
        }
    }
    // Time left over still moves the fade when there is no clip or it has ended.
    Pass(std::exchange(seconds, 0.0f));
    return nullptr;
}

bool LayerPlayer::IsStill() const {
    if (!begun_ || fade_ < 1) return false;
    if (!current_.state) return true;
    const Clip& clip = current_.state->clip;
    return current_.time == clip.Length() && nextEvent_ == clip.Events().size() && !clip.IsLooping() && !Returns();
}

void LayerPlayer::BlendInto(Rig& rig, float weight) const {
    const bool fadingOut = fade_ < 1 && previous_.state;
    if (weight <= 0 || (!current_.state && !fadingOut)) return;
    rig.BeginLayer();
    if (fadingOut) rig.Blend(*previous_.state, previous_.time, weight * (1 - fade_));
    if (current_.state) rig.Blend(*current_.state, current_.time, weight * fade_);
}

// The first clip does not fade in, and a fade that is taken back runs on from where it was.
void LayerPlayer::Enter(const State* state) {
    const bool takenBack = fade_ < 1 && state == previous_.state && state != current_.state;
    // Taken back at 0.3, the fade goes on from 0.7, the weight the returning clip still had, so
    // its share does not jump.
    fade_ = !begun_ || rules_->fadeSeconds <= 0 ? 1 : takenBack ? 1 - fade_ : 0;
    previous_ = std::exchange(current_, {state});
    nextEvent_ = 0;
}

void LayerPlayer::Pass(float seconds) {
    begun_ = true;
    // Also keeps a fade time of zero out of the division below, as Enter sets such fades straight
    // to 1.
    if (fade_ == 1) return;
    fade_ = std::min(fade_ + seconds / rules_->fadeSeconds, 1.0f);
    if (!previous_.state) return;
    previous_.time += seconds;
    const Clip& clip = previous_.state->clip;
    if (clip.IsLooping()) previous_.time = std::fmod(previous_.time, clip.Length());
}

bool LayerPlayer::Returns() const {
    const State* state = current_.state;
    return state && !state->trigger.empty() && state->then == AnimatorController::Then::Return;
}

}  // namespace brumvale
