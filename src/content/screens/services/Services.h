#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

/// Adds the services, their screens and the developer tools. Call it before anything that uses them as it wakes.
void BuildServices(Object& root);

}  // namespace brumvale
