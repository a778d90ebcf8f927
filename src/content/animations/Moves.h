#pragma once

#include "engine/animation/Clip.h"

/// The clips of people. A limb swings forward by a negative pitch, and the right arm lifts sideways by a positive roll.
namespace brumvale::animations::moves {

Clip Idle();
Clip Walk();
Clip Run();
/// Arms only, to go over the others.
Clip Hold();
/// Standing or running with a load, for an animator without layers.
Clip Carry();
Clip RunCarrying();

Clip Sit();
Clip Eat();
Clip Type();
Clip SleepSeated();
Clip WakeSeated();
Clip Strain();

Clip Stamp();
Clip ShakeFist();
Clip Phone();
Clip Film();
Clip Fidget();
Clip Doze();
Clip Slapped();

Clip Slap();
Clip Rouse();
Clip BackFlip();
Clip Skate();
Clip Glide();
Clip Pose();
Clip Twirl();

Clip Serve();
Clip Talk();
Clip ShakeHands();
Clip Cheer();
Clip Wave();

}  // namespace brumvale::animations::moves
