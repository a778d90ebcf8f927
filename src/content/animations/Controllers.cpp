/*
 * Builds the controllers that pick a person's clip from parameters such as "State". Within a layer
 * the clips added first win, so special moves lead and a clip without conditions closes the list
 * as the fallback. Player, Customer, Employee and Cashier build theirs once, on the first call,
 * and hand out the same one afterwards; Clerk, DeskWorker and Actor build a new one for each call.
 */
#include "content/animations/Controllers.h"

#include <array>

#include "content/animations/Moves.h"
#include "game/core/AnimParams.h"

namespace brumvale::animations {
using namespace moves;
namespace {

// The event goes out at the very end of the clip: 0.6 s in for Slap, 1.2 s for Slapped.
Clip EndingIn(std::string event, Clip clip) {
    return clip.Raise(clip.Length(), std::move(event));
}

/// Ends a base layer: anything that should win over walking is added before.
AnimatorController& OnFoot(AnimatorController& controller) {
    // Idle has no condition, so it takes state 0 and any state that no earlier clip claimed.
    return controller.Play(Walk(), {{AnimParams::State, 1}}).Play(Run(), {{AnimParams::State, 2}}).Play(Idle());
}

}  // namespace

SharedController Player() {
    static const SharedController shared = [] {
        AnimatorController c;
        c.Play(BackFlip(), {{AnimParams::DobackFlip, true}});
        c.Play(Skate(), {{AnimParams::Skateboard, true}}).Play(Glide(), {{AnimParams::HoverBoard, true}});
        OnFoot(c);
        // Layers are numbered in the order of these calls, so a layer put in between would shift
        // the numbers after it.
        c.Layer(0).Play(Hold(), {{AnimParams::Holding, true}});
        c.Layer(0).Fade(0.05f).Play(EndingIn("StopSlap", Slap()), {{AnimParams::Slap, true}});
        c.Layer(0).OnTrigger(AnimParams::Examine, Twirl()).Play(Pose());
        c.Layer(0).Play(EndingIn("StopWakeUp", Rouse()), {{AnimParams::WakeUp, true}});
        return c.Share();
    }();
    return shared;
}

SharedController Customer() {
    static const SharedController shared = [] {
        AnimatorController c;
        c.Play(Eat(), {{AnimParams::State, 3}})
            .Play(Stamp(), {{AnimParams::State, 4}})
            .Play(ShakeFist(), {{AnimParams::State, 5}});
        c.Play(SleepSeated(), {{AnimParams::State, 6}}).Play(Sit(), {{AnimParams::State, 7}});
        OnFoot(c);
        // No conditions on this layer or the next: their weight alone decides whether they show.
        c.Layer(0).Play(Hold());
        c.Layer(0).Play(Phone());
        c.Layer(0).Play(Strain(), {{AnimParams::UsingWashroom, true}}).Play(Fidget());
        c.Layer(0).Play(WakeSeated(), {{AnimParams::State, 7}});
        c.Layer().Play(Film(), {{AnimParams::Velogger, true}});
        return c.Share();
    }();
    return shared;
}

SharedController Employee() {
    static const SharedController shared = [] {
        AnimatorController c;
        OnFoot(c.Play(Doze(), {{AnimParams::State, 15}}));
        c.Layer(0).Play(Hold(), {{AnimParams::Holding, true}});
        c.Layer(0).Fade(0.05f).Play(EndingIn("ResumeAfterSleep", Slapped()), {{AnimParams::Slap, true}});
        return c.Share();
    }();
    return shared;
}

SharedController Cashier() {
    static const SharedController shared = AnimatorController().Play(Serve()).Share();
    return shared;
}

SharedController Clerk() {
    AnimatorController c;
    // Carry needs Run to be off: with both set and no papers, the choice falls through to the Run
    // below.
    c.Play(RunCarrying(), {{AnimParams::RunWithPapers, true}})
        .Play(Carry(), {{AnimParams::Carry, true}, {AnimParams::Run, false}});
    return c.Play(Run(), {{AnimParams::Run, true}}).Play(Idle()).Share();
}

SharedController DeskWorker() {
    return AnimatorController().Play(Type(), {{AnimParams::Work, true}}).Play(Sit()).Share();
}

SharedController Actor(Gesture atFirst) {
    const std::array clips{Idle(), Walk(), Talk(), ShakeHands(), Cheer(), Wave(), Type()};
    AnimatorController c;
    // Starts at 1 because state 0 belongs to the fallback. The array must follow the order of
    // Gesture: Actor(Gesture::Wave) plays clips[5] for state 0, while state 4 still plays Cheer.
    for (int i = 1; i < std::ssize(clips); ++i) c.Play(clips[i], {{AnimParams::State, i}});
    return c.Play(clips.at(static_cast<int>(atFirst))).Share();
}

}  // namespace brumvale::animations
