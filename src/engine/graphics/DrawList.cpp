#include "engine/graphics/DrawList.h"

#include "engine/graphics/Drawable.h"

namespace brumvale {
namespace {

/// To the sun all casters are alike, which lets more of them share a batch.
constexpr Material kCaster{.name = "Caster"};

/// The box around a thing and its shadow, down to the ground.
Bounds WithShadow(Bounds bounds) {
    const Vec3 fall = kToSun * (std::max(bounds.max.y, 0.0f) / kToSun.y);
    const Bounds landed{bounds.min - fall, bounds.max - fall};
    bounds.Include(landed.min);
    bounds.Include(landed.max);
    return bounds;
}

}  // namespace

void DrawList::Build(const Vec2& shadowMapSize) {
    const Camera& camera = Camera::Current();
    sun_ = SunView(camera, shadowMapSize);
    frustum_ = Frustum(camera.ViewProjection());

    main_.Clear();
    shadows_.Clear();
    for (const Drawable* drawable : Drawables::Current().Live()) drawable->Submit(*this);
    main_.Finish();
    shadows_.Finish();
}

void DrawList::Add(const MeshPtr& mesh, const Material& material, const Mat4& matrix, const Bounds& bounds,
                   Color tint) {
    const bool seen = frustum_.Touches(bounds);
    const bool casts = material.castsShadow && !material.transparent && (seen || frustum_.Touches(WithShadow(bounds)));
    if (!seen && !casts) return;
    // Things are scaled to nothing before they spring up.
    if (!std::isnormal(glm::determinant(glm::mat3(matrix)))) return;

    const Instance instance{glm::mat4x3(matrix), Pack(tint)};
    if (seen) main_.Add({&mesh, &material, instance, bounds});
    if (casts) shadows_.Add({&mesh, &kCaster, instance, bounds});
}

}  // namespace brumvale
