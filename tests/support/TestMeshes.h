#pragma once

#include "engine/graphics/Mesh.h"

namespace brumvale {

/// A white square, `side` across, that lies flat and faces up.
inline MeshPtr FlatSquare(float side = 1) {
    const auto corner = [side](float x, float z) { return Vertex{Vec3(x, 0, z) * side / 2.0f, kUp, Pack({})}; };
    return MakeMesh({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)}, {0, 1, 2, 0, 2, 3});
}

}  // namespace brumvale
