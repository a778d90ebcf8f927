#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/ui/paint/Bitmap.h"

namespace brumvale {

/// A lit, smooth-edged picture of `mesh`, turned by `yaw` and seen from a little above, that fills a square of
/// `pixels`.
Bitmap ModelPicture(const Mesh& mesh, float yaw, int pixels);

}  // namespace brumvale
