#pragma once

#include "engine/ui/paint/Bitmap.h"

namespace brumvale {

/// Turns the alpha of `shape` into a field `reduction` times smaller, whose alpha is one half on the shape's edge and
/// falls to 0 at `spread` of its own pixels outside it. The field stays sharp however far it is enlarged.
Bitmap DistanceField(const Bitmap& shape, int reduction, int spread);

}  // namespace brumvale
