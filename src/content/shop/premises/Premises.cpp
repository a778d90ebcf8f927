/*
 * Makes the one object that the premises hang on and gives it the navigation mesh, bounded by
 * `kWalkable`, before the builders place their parts and solids under it.
 */
#include "content/shop/premises/Premises.h"

#include "content/shop/Floorplan.h"
#include "content/shop/Shop.h"
#include "content/shop/premises/Zones.h"
#include "engine/navigation/NavMesh.h"

namespace brumvale {

void BuildPremises(const Shop& shop) {
    Object& premises = shop.world.AddChild("Premises");
    premises.Add<NavMesh>(floorplan::kWalkable.min, floorplan::kWalkable.max);
    BuildNeighbourhood(shop, premises);
    BuildStreetFront(premises);
    BuildDonutWing(shop, premises);
    BuildMainGate(shop, premises);
    BuildPizzaWing(shop, premises);
    BuildSouthRooms(shop, premises);
    BuildWestRooms(shop, premises);
}

}  // namespace brumvale
