#pragma once

#include "content/kit/Model.h"

/// Counters, centred on their origin. Customers stand on the -z side. `model` is -1 for the default and 0 to 2 for the
/// upgrades. Pans are part of the models; a pan's anchor is the bottom of its stack.
namespace brumvale::models {

inline const Vec3 kCounterSize{4.6f, 1.15f, 1.3f};
inline const Vec3 kCounterPan{1.6f, 1.2f, 0};
/// The bottom of the till, on the worktop.
inline const Vec3 kCounterTill{0, 1.15f, 0.1f};
Model DonutCounter(int model);
Model PizzaCounter();

inline const Vec3 kTakeAwayDonutPan{-1.6f, 1.2f, 0};
inline const Vec3 kTakeAwayPizzaPan{1.6f, 1.2f, 0};
inline const Vec3 kTakeAwayParcel{0, 1.15f, 0};
/// As large as the other counters.
Model TakeAwayCounter();

inline const Vec3 kPackingTableSize{4.2f, 1.15f, 1.5f};
inline const Vec3 kPackingPan{-1.45f, 1.2f, 0};
inline const Vec3 kPackingBox{0, 1.17f, 0};
inline const Vec3 kPackingStack{1.45f, 1.17f, 0};
Model PackingTable(int model);

/// Cars pass on the -z side; turned to yaw 270 that is the east.
inline const Vec3 kWindowSize{3, 1.15f, 1.2f};
inline const Vec3 kWindowTray{0.8f, 1.18f, 0};
Model WindowCounter(int model);

/// The cash register, with its keys towards +z.
Model Till(Color color);

}  // namespace brumvale::models
