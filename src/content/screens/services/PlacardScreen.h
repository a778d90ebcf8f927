#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

/// The poster that the embedded ad network shows in place of a video.
void BuildPlacard(Object& root);

}  // namespace brumvale
