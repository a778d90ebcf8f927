#include "host/render/WorldPass.h"

namespace brumvale {
namespace {

constexpr Color kSky = Rgb(0xbfe6ff);
constexpr float kShadowTexelsPerPixel = 1.25f;
constexpr float kLargestShadowMap = 2048;

// Against a surface shadowing itself: casters are pushed back by their slope, and receivers lifted along their normal.
constexpr float kSlopeBias = 2;
constexpr float kDepthBias = 4;
constexpr float kLiftInTexels = 1.2f;

}  // namespace

void WorldPass::Resize(const glm::ivec2& size) {
    size_ = size;
    const float longest = static_cast<float>(std::max(size.x, size.y));
    shadowSize_ = glm::ceil(Vec2(size) * std::min(kShadowTexelsPerPixel, kLargestShadowMap / longest));
    shadowMap_ = MakeTexture(GL_DEPTH_COMPONENT16, shadowSize_.x, shadowSize_.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget_.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_.Id(), 0);
}

void WorldPass::Draw(GLuint framebuffer, StageClock& clock) {
    list_.Build(shadowSize_);
    clock.Lap(StageClock::kList);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // Space is left-handed.
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);

    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget_.Id());
    DrawShadows();
    clock.Lap(StageClock::kShadows);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    DrawSurfaces();
    clock.Lap(StageClock::kSurfaces);

    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
}

void WorldPass::DrawShadows() {
    glViewport(0, 0, shadowSize_.x, shadowSize_.y);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kSlopeBias, kDepthBias);

    shadowShader_.Use();
    shadowShader_.Set("sunViewProjection", list_.Sun().viewProjection);
    meshes_.Begin(list_.Shadows());
    for (const Batch& batch : list_.Shadows().Batches()) meshes_.Draw(batch);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldPass::DrawSurfaces() {
    glViewport(0, 0, size_.x, size_.y);
    glClearColor(kSky.r, kSky.g, kSky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.Id());

    const Camera& camera = Camera::Current();
    worldShader_.Use();
    worldShader_.Set("viewProjection", camera.ViewProjection());
    worldShader_.Set("sunViewProjection", list_.Sun().viewProjection);
    worldShader_.Set("shadowLift", list_.Sun().texelSize * kLiftInTexels);
    worldShader_.Set("shadowTexel", 1.0f / Vec2(shadowSize_));
    worldShader_.Set("toSun", kToSun);
    worldShader_.Set("toEye", -camera.Forward());
    worldShader_.Set("halfway", glm::normalize(kToSun - camera.Forward()));

    meshes_.Begin(list_.Main());
    for (const Batch& batch : list_.Main().Batches()) {
        if (batch.material->transparent) {
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
        }
        worldShader_.Set("surface", Vec2(batch.material->gloss, batch.material->unlit ? 1 : 0));
        meshes_.Draw(batch);
    }
    glDisable(GL_BLEND);
}

}  // namespace brumvale
