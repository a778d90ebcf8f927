#pragma once

#include "engine/scene/Component.h"

namespace brumvale {

/// Lets the canvas on the same object take presses, for as long as it is enabled.
class Raycaster : public Component {};

}  // namespace brumvale
