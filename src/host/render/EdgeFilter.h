#pragma once

#include "host/render/Gl.h"
#include "host/render/RenderTarget.h"
#include "host/render/ShaderProgram.h"

namespace brumvale {

/// Smooths the stair-steps of a finished picture by blurring along its edges.
///
/// The picture is drawn into a texture of the filter's own and filtered into the real target. Copying it out of the
/// target would make the driver wait for the whole picture before it went on with anything else.
class EdgeFilter {
public:
    /// Draws into `picture`, of `size`, and shares its depth, so that what follows still sees the world's.
    void Resize(const glm::ivec2& size, const RenderTarget& picture);

    /// Where to draw the picture that is to be filtered.
    GLuint Target() const { return target_.Id(); }

    /// Fills the picture given to `Resize` and leaves it bound.
    void Apply(const RenderTarget& picture) const;

private:
    ShaderProgram shader_{"edges"};
    glm::ivec2 size_;
    GlTexture unfiltered_;
    GlFramebuffer target_;
    GlVertexArray noAttributes_;
};

}  // namespace brumvale
