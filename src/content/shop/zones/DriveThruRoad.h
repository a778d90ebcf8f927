#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

class DriveThruManager;

/// Builds the one-way loop with its queue points and cars, and gives those to `window`.
Object& BuildDriveThruRoad(Object& parent, DriveThruManager& window);

}  // namespace brumvale
