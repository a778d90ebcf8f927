#pragma once

#include <cstdint>
#include <optional>

#include "host/render/EdgeFilter.h"
#include "host/render/FrameStats.h"
#include "host/render/Quality.h"
#include "host/render/RenderTarget.h"
#include "host/render/StageClock.h"
#include "host/render/UiPass.h"
#include "host/render/WorldPass.h"

namespace brumvale {

/// Draws the running engine's frame with the current OpenGL ES 3 context.
class Renderer {
public:
    explicit Renderer(Quality quality);

    /// The best quality that the current context draws at a playable rate.
    static Quality SuitableQuality();

    /// Draws a picture of the camera's viewport size and returns where it is.
    const RenderTarget& Draw();

    FrameStats Stats() const;

    /// Times each stage of the frames to come, at some cost to the whole.
    void TimeStages(bool enabled) { clock_.SetEnabled(enabled); }

private:
    void Resize(const glm::ivec2& size);

    glm::ivec2 size_{0};
    std::int64_t drawn_ = 0;
    std::optional<RenderTarget> picture_;
    std::optional<RenderTarget> multisampled_;  ///< At high quality.
    std::optional<EdgeFilter> edgeFilter_;      ///< At low quality.
    StageClock clock_;
    WorldPass world_;
    UiPass ui_;
};

}  // namespace brumvale
