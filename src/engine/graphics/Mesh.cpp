#include "engine/graphics/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace brumvale {

// Checks the indices once, so that readers of the mesh need not, and then grows its box over the
// vertices.
Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    const auto isStray = [this](std::uint32_t index) { return index >= vertices_.size(); };
    if (indices_.size() % 3 != 0 || std::ranges::any_of(indices_, isStray)) {
        throw std::invalid_argument("a mesh's indices must be whole triangles of its own vertices");
    }
    // Without vertices every index is stray, so a mesh that gets here has neither, and front()
    // needs one.
    if (vertices_.empty()) return;

    bounds_ = {vertices_.front().position, vertices_.front().position};
    for (const Vertex& vertex : vertices_) bounds_.Include(vertex.position);
}

}  // namespace brumvale
