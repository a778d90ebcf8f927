#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace brumvale {

/// One copy of a mesh.
struct Instance {
    glm::mat4x3 matrix{1};
    PackedColor tint{255};
};

/// One draw call.
struct Batch {
    MeshPtr mesh;  ///< Null for a run of the pass's merged triangles.
    const Material* material;
    int first;  ///< Into the instances, or without a mesh into the merged indices.
    int count;
};

/// Turns the things that one view sees into few draw calls. A mesh that is big or often repeated is instanced. The
/// many small ones that are not, such as a crowd's heads and limbs, are merged into one stream of triangles.
class DrawPass {
public:
    struct Item {
        const MeshPtr* mesh;
        const Material* material;
        Instance instance;
        Bounds bounds;
    };

    void Clear();
    void Add(const Item& item) { items_.push_back(item); }
    void Finish();

    /// In the order to draw them: the solid ones, then the transparent ones from the ground up.
    const std::vector<Batch>& Batches() const { return batches_; }
    /// The first is always the identity, for the merged triangles.
    const std::vector<Instance>& Instances() const { return instances_; }
    const std::vector<Vertex>& MergedVertices() const { return mergedVertices_; }
    const std::vector<std::uint32_t>& MergedIndices() const { return mergedIndices_; }

    int TriangleCount() const;

private:
    void AddSolids(std::span<Item> solids);
    void AddInstanced(std::span<const Item> copies);
    void Merge(const Item& item);

    std::vector<Item> items_;
    std::vector<Batch> batches_;
    std::vector<Instance> instances_;
    std::vector<Vertex> mergedVertices_;
    std::vector<std::uint32_t> mergedIndices_;
};

}  // namespace brumvale
