#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/graphics/Bounds.h"

namespace brumvale {

/// Red, green, blue and alpha as bytes, in that order in memory.
using PackedColor = glm::u8vec4;

inline PackedColor Pack(Color color) {
    return PackedColor(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f);
}

struct Vertex {
    Vec3 position;
    Vec3 normal;
    PackedColor color;
};

/// Vertex-coloured triangles that never change. A triangle a, b, c is seen from the side that `cross(b - a, c - a)`
/// points to. Share one mesh between everything that looks alike.
class Mesh {
public:
    /// Throws when the indices are not whole triangles of these vertices.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
    const Bounds& LocalBounds() const { return bounds_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr MakeMesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace brumvale
