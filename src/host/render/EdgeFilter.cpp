/*
 * Gives the world a texture to be drawn into, then writes a filtered copy into the real picture.
 * Resize must come before Apply, and again when the picture's size or depth buffer changes.
 */
#include "host/render/EdgeFilter.h"

#include <stdexcept>

namespace brumvale {

void EdgeFilter::Resize(const glm::ivec2& size, const RenderTarget& picture) {
    size_ = size;
    // Storage made by glTexStorage2D cannot change size, so a new size takes a new texture.
    unfiltered_ = MakeTexture(GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, target_.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, unfiltered_.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, picture.DepthId());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver cannot draw a picture of this size");
    }
}

void EdgeFilter::Apply(const RenderTarget& picture) const {
    glBindFramebuffer(GL_FRAMEBUFFER, picture.Id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, unfiltered_.Id());
    // With the test off, the world's depth neither hides the filter's triangle nor is overwritten
    // by it.
    glDisable(GL_DEPTH_TEST);
    shader_.Use();
    // One pixel in texture coordinates: 1/800 by 1/600 for a picture of 800 by 600.
    shader_.Set("pixel", 1.0f / Vec2(size_));
    glBindVertexArray(noAttributes_.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace brumvale
