#pragma once

#include "host/window/Window.h"

namespace brumvale {

/// Hands the running engine all that happened to the window since the last call: touches, mouse, keys, its size,
/// whether it is in sight, and a request to close.
void PumpEvents(const Window& window);

}  // namespace brumvale
