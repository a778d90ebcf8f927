#pragma once

#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/ui/Frame.h"

namespace brumvale {

/// How a quad gets its pixels. The UI shader knows these numbers.
enum class Paint { Shape = 0, Letter = 1, Picture = 2 };

struct UiVertex {
    Vec4 position;  ///< In clip space.
    Vec2 point;     ///< Of a shape, units from its centre; otherwise texels of the atlas.
    Vec2 cut;       ///< Signed distances to two lines, positive on the side that is kept.
    /// Of a shape: half its width and height, its corner radius and its rim. Of a letter: texels to a full step of the
    /// field's alpha, and texels by which it is fattened.
    Vec4 shape;
    /// The `Paint`; the blur; 1 if being on the kept side of either line will do; how grey it is.
    Vec4 style;
    PackedColor color;
};

/// Quads that are drawn in one call.
struct UiBatch {
    Region scissor;
    bool depthTested = false;
    int quadCount = 0;
};

/// A frame's UI, back to front: four vertices to a quad, anticlockwise from the bottom left.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<UiBatch> batches;
};

}  // namespace brumvale
