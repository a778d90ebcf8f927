#pragma once

#include <glm/glm.hpp>

#include "host/render/Gl.h"

namespace brumvale {

/// A colour and a depth buffer to draw into.
class RenderTarget {
public:
    /// No `samples` means no multisampling.
    explicit RenderTarget(const glm::ivec2& size, int samples = 0);

    GLuint Id() const { return framebuffer_.Id(); }
    GLuint DepthId() const { return depth_.Id(); }

    /// Copies the colours to another framebuffer of the same size.
    void CopyTo(GLuint framebuffer) const;

private:
    glm::ivec2 size_;
    GlRenderbuffer color_;
    GlRenderbuffer depth_;
    GlFramebuffer framebuffer_;
};

}  // namespace brumvale
