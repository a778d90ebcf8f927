#include "engine/graphics/DrawList.h"

#include <glm/gtx/hash.hpp>

#include "engine/graphics/Drawable.h"

namespace brumvale {
namespace {

/// To the sun all casters are alike, which lets more of them share a batch.
constexpr Material kCaster{.name = "Caster"};

/// The share of the fitted map that the still shadows add on every side: the camera can move that far before they are
/// drawn again.
constexpr float kStillMargin = 0.2f;

/// The box around a thing and its shadow, down to the ground.
Bounds WithShadow(Bounds bounds) {
    const Vec3 fall = kToSun * (std::max(bounds.max.y, 0.0f) / kToSun.y);
    const Bounds landed{bounds.min - fall, bounds.max - fall};
    bounds.Include(landed.min);
    bounds.Include(landed.max);
    return bounds;
}

}  // namespace

void DrawList::Build(const glm::ivec2& shadowMapSize) {
    const Camera& camera = Camera::Current();
    const SunView fitted(camera, shadowMapSize);
    if (!keepStillShadows_) {
        sun_ = fitted;
    } else if (!sun_.Covers(fitted)) {
        sun_ = fitted.Widened(glm::ivec2(glm::ceil(Vec2(shadowMapSize) * kStillMargin)));
    }
    frustum_ = Frustum(camera.ViewProjection());
    sunFrustum_ = Frustum(sun_.viewProjection);

    main_.Clear();
    shadows_.Clear();
    coarse_.Forget();
    stillComing_.Clear();
    // A new view of the sun makes for a new fingerprint.
    stillComingPrint_ = {std::hash<Mat4>{}(sun_.viewProjection), 0};
    for (const Drawable* drawable : Drawables::Current().Live()) drawable->Submit(*this);
    main_.Finish();
    shadows_.Finish();
    if (stillComingPrint_ != still_) {
        still_ = stillComingPrint_;
        std::swap(stillShadows_, stillComing_);
        stillShadows_.Finish();
        ++stillVersion_;
    }
}

void DrawList::Add(const MeshPtr& mesh, const Material& material, const Mat4& matrix, const Bounds& bounds, Color tint,
                   bool still) {
    const bool seen = frustum_.Touches(bounds);
    const bool caster = material.castsShadow && !material.transparent;
    const bool keptStill = caster && still && keepStillShadows_ && sunFrustum_.Touches(bounds);
    const bool casts = caster && !keptStill && (seen || frustum_.Touches(WithShadow(bounds)));
    if (!seen && !casts && !keptStill) return;
    // Things are scaled to nothing before they spring up.
    if (!std::isnormal(glm::determinant(glm::mat3(matrix)))) return;

    const Instance instance{glm::mat4x3(matrix), Pack(tint)};
    if (seen) main_.Add({&mesh, &material, instance, bounds, still});
    if (casts) shadows_.Add({still ? &mesh : &coarse_.Of(mesh), &kCaster, instance, bounds});
    if (keptStill) {
        // The sun sees no colours, and a thing that only flashes keeps its shadow.
        const DrawPass::Item caster{&mesh, &kCaster, {instance.matrix}, bounds, still};
        stillComing_.Add(caster);
        stillComingPrint_.sum += DrawPass::FingerprintOf(caster);
        ++stillComingPrint_.count;
    }
}

}  // namespace brumvale
