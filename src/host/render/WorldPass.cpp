#include "host/render/WorldPass.h"

#include <algorithm>

namespace brumvale {
namespace {

constexpr Color kSky = Rgb(0xbfe6ff);
/// A texel of the map to a pixel of the picture: the filtered taps soften its steps, and a finer map changes little
/// while each texel is one more to copy and fill in every frame.
constexpr float kShadowTexelsPerPixel = 1;
constexpr float kLargestShadowMap = 2048;

// Against a surface shadowing itself: casters are pushed back by their slope, and receivers lifted along their normal.
constexpr float kSlopeBias = 2;
constexpr float kDepthBias = 4;
constexpr float kLiftInTexels = 1.2f;

/// Hands the driver what has been drawn every so many triangles. A software renderer then fills in the first part of a
/// pass on its other threads while it is still setting up the rest, in place of doing one after the other.
class Handover {
public:
    void After(const Batch& batch) {
        constexpr int kTrianglesBetween = 10000;
        drawn_ += batch.Triangles();
        if (drawn_ < kTrianglesBetween) return;
        glFlush();
        drawn_ = 0;
    }

private:
    int drawn_ = 0;
};

/// A broad highlight, and light without one, look the same worked out at the corners of triangles; a sharp one on a
/// round thing does not, and each pixel has to work out its own.
bool IsGlossy(const Material& material) {
    constexpr float kSharpGloss = 0.5f;
    return material.gloss >= kSharpGloss && !material.unlit;
}

}  // namespace

WorldPass::DepthMap::DepthMap(const glm::ivec2& size)
    : size(size), texture(MakeTexture(GL_DEPTH_COMPONENT16, size.x, size.y)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, target.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Id(), 0);
}

void WorldPass::Resize(const glm::ivec2& size) {
    size_ = size;
    const float longest = static_cast<float>(std::max(size.x, size.y));
    fittedShadowSize_ = glm::ceil(Vec2(size) * std::min(kShadowTexelsPerPixel, kLargestShadowMap / longest));
}

void WorldPass::Draw(GLuint framebuffer, StageClock& clock) {
    list_.Build(fittedShadowSize_);
    clock.Lap(StageClock::kList);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // Space is left-handed.
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);

    DrawShadows();
    clock.Lap(StageClock::kShadows);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    DrawSurfaces();
    clock.Lap(StageClock::kSurfaces);

    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
}

// What stands still is drawn into a map of its own only when it changes. In every frame that map is copied, and what
// moves is drawn over the copy.
void WorldPass::DrawShadows() {
    const glm::ivec2 mapSize = list_.Sun().mapSize;
    if (!shadowMap_ || shadowMap_->size != mapSize) {
        shadowMap_.emplace(mapSize);
        stillShadowMap_.emplace(mapSize);
        drawnStillVersion_ = 0;
    }
    glViewport(0, 0, mapSize.x, mapSize.y);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kSlopeBias, kDepthBias);
    shadowShader_.Use();
    shadowShader_.Set("sunViewProjection", list_.Sun().viewProjection);

    if (drawnStillVersion_ != list_.StillVersion()) {
        drawnStillVersion_ = list_.StillVersion();
        glBindFramebuffer(GL_FRAMEBUFFER, stillShadowMap_->target.Id());
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(list_.StillShadows());
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stillShadowMap_->target.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowMap_->target.Id());
    glBlitFramebuffer(0, 0, mapSize.x, mapSize.y, 0, 0, mapSize.x, mapSize.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_->target.Id());
    DrawCasters(list_.Shadows());
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldPass::DrawCasters(const DrawPass& casters) {
    meshes_.Begin(casters);
    Handover handover;
    for (const Batch& batch : casters.Batches()) {
        meshes_.Draw(batch);
        handover.After(batch);
    }
}

const ShaderProgram& WorldPass::ShaderFor(const Material& material) const {
    return IsGlossy(material) ? *glossyShader_ : worldShader_;
}

void WorldPass::DrawSurfaces() {
    glViewport(0, 0, size_.x, size_.y);
    glClearColor(kSky.r, kSky.g, kSky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowMap_->texture.Id());

    const std::vector<Batch>& batches = list_.Main().Batches();
    if (!glossyShader_ && std::ranges::any_of(batches, [](const Batch& batch) { return IsGlossy(*batch.material); })) {
        glossyShader_.emplace("world", "#define LIGHT_PER_PIXEL\n");
    }
    const Camera& camera = Camera::Current();
    for (const ShaderProgram* shader : {glossyShader_ ? &*glossyShader_ : nullptr, &worldShader_}) {
        if (!shader) continue;
        shader->Use();
        shader->Set("viewProjection", camera.ViewProjection());
        shader->Set("sunViewProjection", list_.Sun().viewProjection);
        shader->Set("shadowLift", list_.Sun().texelSize * kLiftInTexels);
        shader->Set("shadowTexel", 1.0f / Vec2(list_.Sun().mapSize));
        shader->Set("toSun", kToSun);
        shader->Set("toEye", -camera.Forward());
        shader->Set("halfway", glm::normalize(kToSun - camera.Forward()));
    }

    meshes_.Begin(list_.Main());
    Handover handover;
    const ShaderProgram* inUse = &worldShader_;
    for (const Batch& batch : batches) {
        if (batch.material->transparent) {
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
        }
        const ShaderProgram& shader = ShaderFor(*batch.material);
        if (&shader != inUse) shader.Use();
        inUse = &shader;
        shader.Set("surface", Vec2(batch.material->gloss, batch.material->unlit ? 1 : 0));
        meshes_.Draw(batch);
        handover.After(batch);
    }
    glDisable(GL_BLEND);
}

}  // namespace brumvale
