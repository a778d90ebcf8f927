#include "engine/graphics/DrawPass.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/core/Lists.h"

namespace brumvale {
namespace {

using Item = DrawPass::Item;

/// With this many vertices in all its copies, a mesh is worth a draw call of its own.
constexpr int kVerticesWorthACall = 1500;
/// Floors and lawns are wider than this.
constexpr float kGroundWidth = 8;

bool IsMirrored(const Item& item) {
    return glm::determinant(glm::mat3(item.instance.matrix)) < 0;
}

bool IsGround(const Item& item) {
    const Vec3 size = item.bounds.Size();
    return !item.material->castsShadow && std::max(size.x, size.z) > kGroundWidth;
}

auto Likeness(const Item& item) {
    return std::tuple(item.material, item.mesh->get());
}

}  // namespace

void DrawPass::Clear() {
    items_.clear();
    batches_.clear();
    instances_.assign(1, Instance{});
    mergedVertices_.clear();
    mergedIndices_.clear();
}

void DrawPass::Finish() {
    const auto firstClear =
        std::partition(items_.begin(), items_.end(), [](const Item& item) { return !item.material->transparent; });
    const auto firstGround = std::partition(items_.begin(), firstClear, std::not_fn(IsGround));
    const std::span ground(firstGround, firstClear);
    const std::span clear(firstClear, items_.end());
    AddSolids({items_.begin(), firstGround});

    // The ground fills the screen. Drawn after what stands on it, top layer first, each pixel is shaded about once.
    std::ranges::sort(ground, std::greater(), [](const Item& item) { return item.bounds.max.y; });
    for (const Item& item : ground) {
        if (Count((*item.mesh)->Vertices()) < kVerticesWorthACall || IsMirrored(item)) {
            Merge(item);
        } else {
            AddInstanced({&item, 1});
        }
    }

    // The camera looks down, so lower is farther; and marks on one floor keep their order wherever it stands.
    std::ranges::stable_sort(clear, {}, [](const Item& item) { return item.bounds.Center().y; });
    for (const Item& item : clear) Merge(item);
}

int DrawPass::TriangleCount() const {
    int triangles = Count(mergedIndices_) / 3;
    for (const Batch& batch : batches_) {
        if (batch.mesh) triangles += batch.mesh->TriangleCount() * batch.count;
    }
    return triangles;
}

void DrawPass::AddSolids(std::span<Item> solids) {
    std::ranges::sort(solids, {}, Likeness);

    std::vector<const Item*> loose;
    for (auto first = solids.begin(); first != solids.end();) {
        const std::span copies(first, std::ranges::upper_bound(first, solids.end(), Likeness(*first), {}, Likeness));
        first = copies.end();
        const int vertices = Count(copies) * Count((*copies.front().mesh)->Vertices());
        if (vertices >= kVerticesWorthACall && std::ranges::none_of(copies, IsMirrored)) {
            AddInstanced(copies);
        } else {
            for (const Item& item : copies) loose.push_back(&item);
        }
    }
    for (const Item* item : loose) Merge(*item);
}

void DrawPass::AddInstanced(std::span<const Item> copies) {
    batches_.push_back({*copies.front().mesh, copies.front().material, Count(instances_), Count(copies)});
    for (const Item& item : copies) instances_.push_back(item.instance);
}

void DrawPass::Merge(const Item& item) {
    const Mesh& mesh = **item.mesh;
    if (batches_.empty() || batches_.back().mesh || batches_.back().material != item.material) {
        batches_.push_back({nullptr, item.material, Count(mergedIndices_), 0});
    }
    batches_.back().count += Count(mesh.Indices());

    const auto base = static_cast<std::uint32_t>(mergedVertices_.size());
    const auto added = mergedIndices_.insert(mergedIndices_.end(), mesh.Indices().begin(), mesh.Indices().end());
    std::for_each(added, mergedIndices_.end(), [base](std::uint32_t& index) { index += base; });
    if (IsMirrored(item)) std::reverse(added, mergedIndices_.end());

    const glm::mat3 linear(item.instance.matrix);
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    const glm::uvec4 tint(item.instance.tint);
    for (const Vertex& vertex : mesh.Vertices()) {
        mergedVertices_.push_back({linear * vertex.position + item.instance.matrix[3], forNormals * vertex.normal,
                                   PackedColor(glm::uvec4(vertex.color) * tint / 255u)});
    }
}

}  // namespace brumvale
