#pragma once

#include "engine/ui/paint/UiPainter.h"
#include "host/render/Gl.h"
#include "host/render/ShaderProgram.h"

namespace brumvale {

/// Draws every canvas over the world, whose depth must still be bound.
class UiPass {
public:
    UiPass();

    /// Lays out and sends the frame's UI, which needs nothing of the world's picture. `Draw` does it when it has not
    /// been done.
    void Prepare();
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
    const UiDrawList* prepared_ = nullptr;
};

}  // namespace brumvale
