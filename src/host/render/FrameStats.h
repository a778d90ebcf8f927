#pragma once

#include "host/render/StageClock.h"

namespace brumvale {

/// What one picture of the world cost.
struct FrameStats {
    int triangles = 0;
    int drawCalls = 0;
    int shadowTriangles = 0;
    int shadowDrawCalls = 0;
    StageClock::Times stageMs{};  ///< Only when the stages are timed.
};

}  // namespace brumvale
