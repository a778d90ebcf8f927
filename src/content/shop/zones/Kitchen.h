#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace brumvale {

class DonutMakerBehaviour;
class PizzaMakerBehaviour;
struct Shop;

/// A donut machine or a pizza oven.
template <class Maker>
struct Machine {
    /// At the middle of the machine.
    Object& object;
    /// The default model, which its station swaps. For the level-2 machine it is the plinth, which stays.
    Object& model;
    /// The moving parts and the pick-up area. Those of the level-2 machine are inactive, for its station to reveal.
    Object& works;
    Maker& maker;
    /// Where a carrier stands.
    Object& spot;
};

/// In the order of the floorplan's lists. The level-2 donut machine's plinth comes with the take-away.
struct Kitchen {
    std::vector<Machine<DonutMakerBehaviour>> donutMachines;
    std::vector<Machine<PizzaMakerBehaviour>> pizzaMachines;
};

/// Builds the machines and the bins of both wings.
Kitchen BuildKitchen(const Shop& shop);

}  // namespace brumvale
