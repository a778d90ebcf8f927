#include "engine/graphics/DrawList.h"

#include <bit>
#include <cstring>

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

/// Tells apart one caster from another, whatever the order in which they come.
std::uint64_t FingerprintOf(const MeshPtr& mesh, const glm::mat4x3& matrix) {
    std::array<std::uint32_t, sizeof(glm::mat4x3) / sizeof(std::uint32_t)> words{};
    std::memcpy(words.data(), &matrix, sizeof(matrix));
    std::uint64_t hash = std::bit_cast<std::uintptr_t>(mesh.get());
    for (const std::uint32_t word : words) hash = (hash ^ word) * 0x100000001b3u;  // FNV's prime.
    return hash ^ (hash >> 29);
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
    stillComing_.Clear();
    // A new view of the sun makes for a new fingerprint.
    stillComingPrint_ = {FingerprintOf({}, glm::mat4x3(sun_.viewProjection)), 0};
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
    if (seen) main_.Add({&mesh, &material, instance, bounds});
    if (casts) shadows_.Add({&mesh, &kCaster, instance, bounds});
    if (keptStill) {
        stillComing_.Add({&mesh, &kCaster, instance, bounds});
        stillComingPrint_.sum += FingerprintOf(mesh, instance.matrix);
        ++stillComingPrint_.count;
    }
}

}  // namespace brumvale
