#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

class SoundManager;

/// The sound player with its clips; every button clicks through it.
SoundManager& BuildSoundPlayer(Object& root);

}  // namespace brumvale
