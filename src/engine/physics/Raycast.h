#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"

namespace brumvale {

class Object;

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

struct RaycastHit {
    Object* object;
    Vec3 point;
    float distance;
};

/// The nearest live collider of any kind along `ray`, leaving out those that it starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float length, LayerMask layers = kAllLayers);

}  // namespace brumvale
