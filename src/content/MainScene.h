#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

/// Builds the game's one scene under `root`.
void BuildMainScene(Object& root);

}  // namespace brumvale
