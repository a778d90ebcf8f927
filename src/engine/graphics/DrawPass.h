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
    bool kept = false;  ///< Of the merged triangles that are kept between frames, not those of this frame.

    int Triangles() const { return mesh ? mesh->TriangleCount() * count : count / 3; }
};

/// Turns the things that one view sees into few draw calls. A mesh that is big or often repeated is instanced. The
/// many small ones that are not, such as a crowd's heads and limbs, are merged into one stream of triangles.
///
/// Merging is most of the cost of a pass, so the solid things that stand still are merged into a stream of their own,
/// which is kept for as long as the same ones are in view and only merged again when that changes.
class DrawPass {
public:
    struct Item {
        const MeshPtr* mesh;
        const Material* material;
        Instance instance;
        Bounds bounds;
        bool still = false;
    };

    void Clear();
    void Add(const Item& item) { items_.push_back(item); }
    void Finish();

    /// In the order to draw them: the solid ones, then the transparent ones from the ground up.
    const std::vector<Batch>& Batches() const { return batches_; }
    /// The first is always the identity, for the merged triangles.
    const std::vector<Instance>& Instances() const { return instances_; }
    const std::vector<Vertex>& MergedVertices() const { return merged_.vertices; }
    const std::vector<std::uint32_t>& MergedIndices() const { return merged_.indices; }
    /// The merged triangles of what stands still. They change only with `KeptVersion`, which no other pass shares.
    const std::vector<Vertex>& KeptVertices() const { return kept_.vertices; }
    const std::vector<std::uint32_t>& KeptIndices() const { return kept_.indices; }
    std::uint64_t KeptVersion() const { return keptVersion_; }

    int TriangleCount() const;

    /// Tells one item from another, and adds up to tell one set of them from another in any order.
    static std::uint64_t FingerprintOf(const Item& item);

private:
    /// Triangles moved into the world and run together.
    struct Stream {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;

        void Clear();
        /// Adds the item to the last of `batches` if that is a run of this stream in its material, or else to a new
        /// one.
        void Merge(const Item& item, std::vector<Batch>& batches, bool kept);
    };

    void AddSolids(std::span<Item> solids);
    void AddInstanced(std::span<const Item> copies);
    void Keep(std::span<const Item* const> still);

    std::vector<Item> items_;
    std::vector<Batch> batches_;
    std::vector<Instance> instances_;
    Stream merged_;
    Stream kept_;
    std::vector<Batch> keptBatches_;
    std::uint64_t keptFingerprint_ = 0;
    std::uint64_t keptVersion_ = 0;
};

}  // namespace brumvale
