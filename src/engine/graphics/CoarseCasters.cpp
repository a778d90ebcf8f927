#include "engine/graphics/CoarseCasters.h"

#include <algorithm>
#include <glm/gtx/hash.hpp>
#include <unordered_set>

namespace brumvale {

const MeshPtr& CoarseCasters::Of(const MeshPtr& mesh) {
    auto [copy, isNew] = copies_.try_emplace(mesh.get());
    // A mesh that died and left its address to a new one is told apart by its weak pointer.
    if (isNew || copy->second.source.expired()) copy->second = {mesh, Coarsen(*mesh)};
    return copy->second.coarse;
}

void CoarseCasters::Forget() {
    std::erase_if(copies_, [](const auto& entry) { return entry.second.source.expired(); });
}

MeshPtr CoarseCasters::Coarsen(const Mesh& mesh) {
    const Vec3 size = mesh.LocalBounds().Size();
    const float cell = std::min(std::max({size.x, size.y, size.z}) / kCellsAcross, kLargestCell);
    if (cell <= 0) return std::make_shared<const Mesh>(mesh);

    std::unordered_map<glm::ivec3, std::uint32_t> corners;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> merged;
    merged.reserve(mesh.Vertices().size());
    for (const Vertex& vertex : mesh.Vertices()) {
        const auto [corner, isNew] = corners.try_emplace(glm::ivec3(glm::round(vertex.position / cell)),
                                                         static_cast<std::uint32_t>(vertices.size()));
        // A corner that stays where it was keeps the copy on or inside the surface, which it would otherwise shadow.
        if (isNew) vertices.push_back(vertex);
        merged.push_back(corner->second);
    }

    // Neighbouring triangles often come out as one; each is kept once, starting from its lowest corner so that the
    // same one is told apart from its turns.
    std::unordered_set<glm::uvec3> kept;
    std::vector<std::uint32_t> indices;
    const std::vector<std::uint32_t>& original = mesh.Indices();
    for (std::size_t first = 0; first < original.size(); first += 3) {
        glm::uvec3 triangle(merged[original[first]], merged[original[first + 1]], merged[original[first + 2]]);
        if (triangle.x == triangle.y || triangle.y == triangle.z || triangle.z == triangle.x) continue;
        while (triangle.x > triangle.y || triangle.x > triangle.z)
            triangle = glm::uvec3(triangle.y, triangle.z, triangle.x);
        if (kept.insert(triangle).second) indices.insert(indices.end(), {triangle.x, triangle.y, triangle.z});
    }
    // A speck that has nothing left still needs a triangle, of no area, to be a mesh.
    if (indices.empty()) indices.assign(3, 0);
    return MakeMesh(std::move(vertices), std::move(indices));
}

}  // namespace brumvale
