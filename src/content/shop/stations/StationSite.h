#pragma once

#include <functional>

#include "content/shop/Registry.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/Object.h"

namespace brumvale {

class StationTuning;
class UpgradeButtons;
class UpgradeStation;
struct Shop;

/// Where a station stands, and what it swaps.
struct StationSite {
    registry::StationEntry station;
    /// The equipment's own model. The three others take its pose.
    Object& model;
    std::function<MeshPtr(int model)> mesh;
    /// The floor from which its button is called up, and the point that the button floats at.
    Vec2 reach;
    Vec3 buttonPoint;
};

/// An object for a station on `site`, which appears with the area that reveals it.
Object& AddStationObject(const Shop& shop, const StationSite& site);

/// Gives `station` its record, task, models and panel, and `object` its volume, arrow and floating button.
void EquipStation(UpgradeStation& station, Object& object, const StationSite& site, const StationTuning& tuning,
                  UpgradeButtons& buttons);

}  // namespace brumvale
