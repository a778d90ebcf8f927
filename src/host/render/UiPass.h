#pragma once

#include "engine/ui/paint/UiPainter.h"
#include "host/render/Gl.h"
#include "host/render/ShaderProgram.h"

namespace brumvale {

/// Draws every canvas over the world, whose depth must still be bound.
class UiPass {
public:
    UiPass();

    void Draw();

private:
    void UploadPatches();
    void ReserveQuads(std::size_t count);

    UiPainter painter_;
    ShaderProgram program_{"ui"};
    GlTexture atlas_;
    GlVertexArray layout_;
    GlBuffer vertices_;
    GlBuffer indices_;
    std::size_t reservedQuads_ = 0;
};

}  // namespace brumvale
