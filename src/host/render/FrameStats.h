#pragma once

namespace brumvale {

/// What one picture of the world cost.
struct FrameStats {
    int triangles = 0;
    int drawCalls = 0;
    int shadowTriangles = 0;
    int shadowDrawCalls = 0;
};

}  // namespace brumvale
