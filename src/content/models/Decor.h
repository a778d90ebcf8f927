#pragma once

#include "content/kit/Model.h"

/// What makes the rooms lived in. Each stands on its origin with the front to -z; a kind wraps round.
namespace brumvale::models {

/// Leafy, ball, cactus. About 1 wide.
Model PottedPlant(int kind);
/// 1.4 by 1.1, 2.4 high.
Model Fridge();
/// 2.2 by 0.7, 2.1 high.
Model Shelves();
/// 1.7 by 1.2.
Model FlourSacks();
/// 1.7 by 1.1, full of tomatoes and greens.
Model Crates();
/// A pavement board, 1.1 wide.
Model MenuBoard();
/// 1.4 by 0.8.
Model Jukebox();
Model GumballMachine();
Model Balloons();

// For walls: centred on the origin, which lies on the wall's face.
/// 2.2 by 1.2, under a striped awning.
Model WallWindow(Color awning);
/// Donut, pizza, drink. 0.9 by 1.1.
Model Poster(int kind);
Model WallClock();
/// 3 long, hanging from the origin's height.
Model Bunting();

/// A striped roof `width` wide that slopes from its origin down towards -z, `depth` far.
Model Awning(Color color, float width, float depth);

}  // namespace brumvale::models
