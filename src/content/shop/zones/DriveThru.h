#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

class DrivThruBoxOperation;
class DriveThruManager;
struct Shop;

/// The two pieces of the drive-thru that have a station, each by its default model.
struct DriveThru {
    Object& packingModel;
    DrivThruBoxOperation& packing;
    Object& windowModel;
    DriveThruManager& window;
};

/// Builds the packing table, the window and the road.
DriveThru BuildDriveThru(const Shop& shop);

}  // namespace brumvale
