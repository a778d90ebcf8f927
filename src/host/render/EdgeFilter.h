#pragma once

#include "host/render/Gl.h"
#include "host/render/ShaderProgram.h"

namespace brumvale {

/// Smooths the stair-steps of a finished picture by blurring along its edges.
class EdgeFilter {
public:
    void Resize(const glm::ivec2& size);

    /// Works in place, on the bound framebuffer.
    void Apply() const;

private:
    ShaderProgram shader_{"edges"};
    glm::ivec2 size_;
    GlTexture picture_;
    GlVertexArray noAttributes_;
};

}  // namespace brumvale
