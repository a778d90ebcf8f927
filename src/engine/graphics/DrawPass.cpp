/*
 * Turns the items of a pass into batches, in the order solids, ground, transparent things. Large
 * groups of one mesh are drawn as instances; the rest are merged, already moved into place, into
 * shared vertex and index streams. Merged solids that stand still go into a stream of their own,
 * which outlives Clear and is rebuilt only when its contents change. Items are added between Clear
 * and Finish, and Finish reorders them in place.
 */
#include "engine/graphics/DrawPass.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <tuple>

#include "engine/core/Lists.h"

namespace brumvale {
namespace {

using Item = DrawPass::Item;

/// With this many vertices in all its copies, a mesh is worth a draw call of its own.
constexpr int kVerticesWorthACall = 1500;
constexpr std::uint64_t kFnvPrime = 0x100000001b3u;
/// Floors and lawns are wider than this.
constexpr float kGroundWidth = 8;

// A scale of -1 along one axis gives a negative determinant and turns the triangles' winding
// round.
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
    // Slot 0 holds a default instance, so instanced copies start at 1.
    instances_.assign(1, Instance{});
    merged_.Clear();
}

std::uint64_t DrawPass::FingerprintOf(const Item& item) {
    std::array<std::uint32_t, sizeof(Instance) / sizeof(std::uint32_t)> words{};
    std::memcpy(words.data(), &item.instance, sizeof(Instance));
    // Mesh and material count by address, not by content.
    std::uint64_t hash =
        std::bit_cast<std::uintptr_t>(item.mesh->get()) ^ (std::bit_cast<std::uintptr_t>(item.material) << 1);
    for (const std::uint32_t word : words) hash = (hash ^ word) * kFnvPrime;
    return hash ^ (hash >> 29);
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
        // Only the item's own vertices count: gathering its copies would break the order by
        // height.
        if (Count((*item.mesh)->Vertices()) < kVerticesWorthACall || IsMirrored(item)) {
            merged_.Merge(item, batches_, false);
        } else {
            AddInstanced({&item, 1});
        }
    }

    // The camera looks down, so lower is farther; and marks on one floor keep their order wherever it stands.
    std::ranges::stable_sort(clear, {}, [](const Item& item) { return item.bounds.Center().y; });
    for (const Item& item : clear) merged_.Merge(item, batches_, false);
}

int DrawPass::TriangleCount() const {
    int triangles = 0;
    for (const Batch& batch : batches_) triangles += batch.Triangles();
    return triangles;
}

void DrawPass::AddSolids(std::span<Item> solids) {
    // Puts equal pairs of material and mesh side by side, as the search for each run of copies
    // below needs.
    std::ranges::sort(solids, {}, Likeness);

    std::vector<const Item*> loose;
    for (auto first = solids.begin(); first != solids.end();) {
        const std::span copies(first, std::ranges::upper_bound(first, solids.end(), Likeness(*first), {}, Likeness));
        first = copies.end();
        const int vertices = Count(copies) * Count((*copies.front().mesh)->Vertices());
        // Ten copies of 200 vertices make 2000 and are instanced; five make 1000 and are merged.
        // One mirrored copy sends its whole group to Merge, which can turn the winding of a single
        // item.
        if (vertices >= kVerticesWorthACall && std::ranges::none_of(copies, IsMirrored)) {
            AddInstanced(copies);
        } else {
            for (const Item& item : copies) loose.push_back(&item);
        }
    }
    // Stable, so that each part stays sorted by material and neighbours can share a batch.
    const auto firstMoving =
        std::stable_partition(loose.begin(), loose.end(), [](const Item* item) { return item->still; });
    Keep({loose.begin(), firstMoving});
    for (const Item* item : std::span(firstMoving, loose.end())) merged_.Merge(*item, batches_, false);
}

void DrawPass::Keep(std::span<const Item* const> still) {
    std::uint64_t fingerprint = still.size();
    // A sum does not depend on the order of the items, which the unstable sort may change between
    // equals.
    for (const Item* item : still) fingerprint += FingerprintOf(*item);
    // Version 0 means that nothing was built yet, so the first call builds whatever the
    // fingerprint is.
    if (fingerprint != keptFingerprint_ || keptVersion_ == 0) {
        // Shared by all passes, so two passes never give the same number to different contents,
        // even when they are swapped.
        static std::uint64_t versions = 0;
        keptFingerprint_ = fingerprint;
        keptVersion_ = ++versions;
        kept_.Clear();
        keptBatches_.clear();
        for (const Item* item : still) kept_.Merge(*item, keptBatches_, true);
    }
    batches_.insert(batches_.end(), keptBatches_.begin(), keptBatches_.end());
}

void DrawPass::AddInstanced(std::span<const Item> copies) {
    // Recorded before the instances are appended, because the present count is where this batch
    // starts.
    batches_.push_back({*copies.front().mesh, copies.front().material, Count(instances_), Count(copies)});
    for (const Item& item : copies) instances_.push_back(item.instance);
}

void DrawPass::Stream::Clear() {
    vertices.clear();
    indices.clear();
}

void DrawPass::Stream::Merge(const Item& item, std::vector<Batch>& batches, bool kept) {
    const Mesh& mesh = **item.mesh;
    // Only the last batch can grow, which keeps the drawing order and makes each batch one
    // unbroken run of indices.
    if (batches.empty() || batches.back().mesh || batches.back().kept != kept ||
        batches.back().material != item.material) {
        batches.push_back({nullptr, item.material, Count(indices), 0, kept});
    }
    batches.back().count += Count(mesh.Indices());

    const auto base = static_cast<std::uint32_t>(vertices.size());
    const auto added = indices.insert(indices.end(), mesh.Indices().begin(), mesh.Indices().end());
    // After 100 earlier vertices, index 2 becomes 102.
    std::for_each(added, indices.end(), [base](std::uint32_t& index) { index += base; });
    // Reversing the whole run turns 0 1 2 into 2 1 0, which undoes the flip of the mirroring.
    if (IsMirrored(item)) std::reverse(added, indices.end());

    const glm::mat3 linear(item.instance.matrix);
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling.
    // It needs a matrix that can be inverted; DrawList::Add drops the others.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    // Widened so that a product fits before it is divided: 200 times 128 is 25600, which gives
    // 100.
    const glm::uvec4 tint(item.instance.tint);
    for (const Vertex& vertex : mesh.Vertices()) {
        vertices.push_back({linear * vertex.position + item.instance.matrix[3], forNormals * vertex.normal,
                            PackedColor(glm::uvec4(vertex.color) * tint / 255u)});
    }
}

}  // namespace brumvale
