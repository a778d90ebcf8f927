#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

struct Shop;

// The parts of `BuildPremises`.

/// The gardens and houses all around, which nobody walks in.
void BuildNeighbourhood(const Shop& shop, Object& premises);
/// The road, the pavement and the forecourt.
void BuildStreetFront(Object& premises);
void BuildDonutWing(const Shop& shop, Object& premises);
void BuildMainGate(const Shop& shop, Object& premises);
void BuildPizzaWing(const Shop& shop, Object& premises);
/// The shells of the three rooms south of the donut wing.
void BuildSouthRooms(const Shop& shop, Object& premises);
/// The hall, and the shells of the toilets and the back office.
void BuildWestRooms(const Shop& shop, Object& premises);

}  // namespace brumvale
