#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

/// Every sound of the game. Asking for one costs nothing: it is synthesised when a mixer first needs it.
namespace brumvale::sounds {

// Money and rewards.
const AudioClip& CashCollect();
const AudioClip& DonutSell();
const AudioClip& CounterUpgrade();
const AudioClip& StarSpwan();
const AudioClip& StarCollect();
const AudioClip& LevelComplete();
const AudioClip& AreaBuilt();
const AudioClip& PizzaSectionUnlock();

// The interface.
const AudioClip& PopUp();
/// `variant` is 0, 1 or 2.
const AudioClip& ButtonClick(int variant);
const AudioClip& WheelTick();
const AudioClip& ViewSkin();
const AudioClip& BuySkin();

// The shop floor.
const AudioClip& PhoneRing();
const AudioClip& SlapSound();
const AudioClip& WakeUp();
const AudioClip& AngryCrowd();
const AudioClip& MainGateAnimation();
const AudioClip& TableChairMovement();
const AudioClip& TrashCollect();
const AudioClip& TrashThrow();
/// Dough being pressed out.
const AudioClip& DonutMachinePress();
/// A donut dropping into the oil.
const AudioClip& DonutMachineFry();
const AudioClip& PizzaOven();
/// `variant` is 0, 1 or 2.
const AudioClip& CarHorn(int variant);

// Loops.
const AudioClip& ShopAmbience();
const AudioClip& Music();

/// All of the above, the music last.
std::vector<const AudioClip*> All();

}  // namespace brumvale::sounds
