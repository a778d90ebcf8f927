#pragma once

#include "engine/graphics/DrawList.h"
#include "host/render/MeshDrawer.h"
#include "host/render/ShaderProgram.h"
#include "host/render/StageClock.h"

namespace brumvale {

/// Draws the scene's meshes under the sun and the sky, with shadows.
class WorldPass {
public:
    /// Fits the shadow map to a picture of this size. Call it before the first `Draw`.
    void Resize(const glm::ivec2& size);

    void Draw(GLuint framebuffer, StageClock& clock);

    /// What was drawn last.
    const DrawList& List() const { return list_; }

private:
    void DrawShadows();
    void DrawSurfaces();

    ShaderProgram shadowShader_{"shadow"};
    ShaderProgram worldShader_{"world"};
    glm::ivec2 size_;
    glm::ivec2 shadowSize_;
    GlTexture shadowMap_;
    GlFramebuffer shadowTarget_;
    MeshDrawer meshes_;
    DrawList list_;
};

}  // namespace brumvale
