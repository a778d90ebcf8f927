#pragma once

#include "content/kit/Model.h"

/// What stands outdoors. Each stands on its origin with the front to -z; a kind wraps round.
namespace brumvale::models {

/// Round, conifer, blossom, apple. About 2.6 wide and 4 high.
Model Tree(int kind);
/// Plain, flowering. About 1.6 wide.
Model Bush(int kind);
/// A clump 0.9 wide in one of four colours.
Model Flowers(int kind);
Model GrassTuft();
Model StreetLamp();
/// 2.2 by 0.8.
Model Bench();
Model Hydrant();
/// Pickets 2 long along x, made to be repeated.
Model Fence();
/// A striped barrier 2 long along x, for building sites.
Model Barrier();
Model TrafficCone();
/// "FOR SALE" on two posts, 2.4 wide.
Model SignBoard();
/// Giant produce on a pole above a name board: 3.6 wide and 6.5 high.
Model DonutSign();
Model PizzaSign();

}  // namespace brumvale::models
