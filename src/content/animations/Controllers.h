#pragma once

#include "engine/animation/AnimatorController.h"

/// The animators of people, for figures from `models::AddFigure`: `object.Add<Animator>(animations::Player())`.
/// Layers that the rules weight start at 0.
namespace brumvale::animations {

/// "State" 0 idle, 1 walk, 2 run; "DobackFlip", "Skateboard", "HoverBoard". Layer 1 "Holding"; layer 2 "Slap", which
/// raises "StopSlap"; layer 3 the skin room's pose, with the trigger "Examine"; layer 4 "WakeUp", which raises
/// "StopWakeUp".
SharedController Player();

/// "State" 0 idle, 1 walk, 2 run, 3 eat, 4 and 5 angry, 6 asleep, 7 waking; "Velogger". Layer 1 holding; layer 2 on
/// the phone; layer 3 pressure, or seated with "UsingWashroom"; layer 4 waking.
SharedController Customer();

/// "State" 0 idle, 1 walk, 2 run, 15 dozing. Layer 1 "Holding"; layer 2 "Slap", which raises "ResumeAfterSleep".
SharedController Employee();

/// Works the till.
SharedController Cashier();

/// The back office's runner: "run", "carry", "RunWithPapers"; idle otherwise.
SharedController Clerk();

/// Seated; types while "work".
SharedController DeskWorker();

/// For cut-scenes and bystanders: "State" is a `Gesture`, except that 0 plays `atFirst`.
enum class Gesture { Idle, Walk, Talk, ShakeHands, Cheer, Wave, Type };
SharedController Actor(Gesture atFirst = Gesture::Idle);

}  // namespace brumvale::animations
