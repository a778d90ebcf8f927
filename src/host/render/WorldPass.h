#pragma once

#include <optional>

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
    /// A depth texture and the framebuffer that draws into it.
    struct DepthMap {
        explicit DepthMap(const glm::ivec2& size);

        glm::ivec2 size;
        GlTexture texture;
        GlFramebuffer target;
    };

    void DrawShadows();
    void DrawCasters(const DrawPass& casters);
    void DrawSurfaces();
    const ShaderProgram& ShaderFor(const Material& material) const;

    ShaderProgram shadowShader_{"shadow"};
    ShaderProgram worldShader_{"world"};
    std::optional<ShaderProgram> glossyShader_;  ///< Made for the first frame that shows a glaze.
    glm::ivec2 size_;
    glm::ivec2 fittedShadowSize_;
    std::optional<DepthMap> shadowMap_;
    std::optional<DepthMap> stillShadowMap_;  ///< What stands still, copied into the shadow map in every frame.
    std::uint64_t drawnStillVersion_ = 0;
    MeshDrawer meshes_;
    DrawList list_;
};

}  // namespace brumvale
