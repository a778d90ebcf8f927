#include "host/render/EdgeFilter.h"

namespace brumvale {

void EdgeFilter::Resize(const glm::ivec2& size) {
    size_ = size;
    picture_ = MakeTexture(GL_RGBA8, size.x, size.y);
}

void EdgeFilter::Apply() const {
    glBindTexture(GL_TEXTURE_2D, picture_.Id());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size_.x, size_.y);

    glDisable(GL_DEPTH_TEST);
    shader_.Use();
    shader_.Set("pixel", 1.0f / Vec2(size_));
    glBindVertexArray(noAttributes_.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace brumvale
