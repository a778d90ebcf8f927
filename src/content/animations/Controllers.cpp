#include "content/animations/Controllers.h"

#include <array>

#include "content/animations/Moves.h"

namespace brumvale::animations {
using namespace moves;
namespace {

Clip EndingIn(std::string event, Clip clip) {
    return clip.Raise(clip.Length(), std::move(event));
}

/// Ends a base layer: anything that should win over walking is added before.
AnimatorController& OnFoot(AnimatorController& controller) {
    return controller.Play(Walk(), {{"State", 1}}).Play(Run(), {{"State", 2}}).Play(Idle());
}

}  // namespace

SharedController Player() {
    static const SharedController shared = [] {
        AnimatorController c;
        c.Play(BackFlip(), {{"DobackFlip", true}});
        c.Play(Skate(), {{"Skateboard", true}}).Play(Glide(), {{"HoverBoard", true}});
        OnFoot(c);
        c.Layer(0).Play(Hold(), {{"Holding", true}});
        c.Layer(0).Fade(0.05f).Play(EndingIn("StopSlap", Slap()), {{"Slap", true}});
        c.Layer(0).OnTrigger("Examine", Twirl()).Play(Pose());
        c.Layer(0).Play(EndingIn("StopWakeUp", Rouse()), {{"WakeUp", true}});
        return c.Share();
    }();
    return shared;
}

SharedController Customer() {
    static const SharedController shared = [] {
        AnimatorController c;
        c.Play(Eat(), {{"State", 3}}).Play(Stamp(), {{"State", 4}}).Play(ShakeFist(), {{"State", 5}});
        c.Play(SleepSeated(), {{"State", 6}}).Play(Sit(), {{"State", 7}});
        OnFoot(c);
        c.Layer(0).Play(Hold());
        c.Layer(0).Play(Phone());
        c.Layer(0).Play(Strain(), {{"UsingWashroom", true}}).Play(Fidget());
        c.Layer(0).Play(WakeSeated(), {{"State", 7}});
        c.Layer().Play(Film(), {{"Velogger", true}});
        return c.Share();
    }();
    return shared;
}

SharedController Employee() {
    static const SharedController shared = [] {
        AnimatorController c;
        OnFoot(c.Play(Doze(), {{"State", 15}}));
        c.Layer(0).Play(Hold());
        c.Layer(0).Fade(0.05f).Play(EndingIn("ResumeAfterSleep", Slapped()), {{"Slap", true}});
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
    c.Play(RunCarrying(), {{"RunWithPapers", true}}).Play(Carry(), {{"carry", true}, {"run", false}});
    return c.Play(Run(), {{"run", true}}).Play(Idle()).Share();
}

SharedController DeskWorker() {
    return AnimatorController().Play(Type(), {{"work", true}}).Play(Sit()).Share();
}

SharedController Actor(Gesture atFirst) {
    const std::array clips{Idle(), Walk(), Talk(), ShakeHands(), Cheer(), Wave(), Type()};
    AnimatorController c;
    for (int i = 1; i < std::ssize(clips); ++i) c.Play(clips[i], {{"State", i}});
    return c.Play(clips.at(static_cast<int>(atFirst))).Share();
}

}  // namespace brumvale::animations
