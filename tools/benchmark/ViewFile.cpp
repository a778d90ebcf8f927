/*
 * Flattens a built draw list into plain triangles and writes them as one binary stream. The header
 * comes first, with the camera, the window and the sun, then the number of draws, then the main
 * pass's draws and after them the shadow pass's. Batches go through TrianglesOf, which moves them
 * into the world, and on to Writer, which throws if the file cannot be opened or any write has
 * failed by the time it is finished.
 */
#include "ViewFile.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Lists.h"
#include "engine/graphics/DrawList.h"

namespace brumvale {
namespace {

// Bits that add up: a material both transparent and unlit gives 3.
enum Flags : std::int32_t { kTransparent = 1, kUnlit = 2, kShadowOnly = 4 };

/// One draw call's triangles, moved into the world.
struct Triangles {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // May be called repeatedly: each call appends, and its indices count on from the vertices
    // already there. If a first copy left 24 vertices, the second copy's start at 24.
    void Add(const std::vector<Vertex>& from, std::span<const std::uint32_t> corners, const Instance& instance) {
        const glm::mat3 linear(instance.matrix);
        // The inverse transpose keeps normals at right angles to their surfaces under uneven
        // scaling; the matrix must be invertible.
        const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
        // Widened so that the product below cannot overflow a byte: a channel of 200 tinted by 128
        // is 25600 / 255, which is cut to 100.
        const glm::uvec4 tint(instance.tint);
        const bool mirrored = glm::determinant(linear) < 0;
        // Only the vertices that the corners use, each once.
        std::vector<std::uint32_t> moved(from.size(), kUnused);
        // In a mirrored copy, corners 0, 1, 2 are read as 0, 2, 1. The corners must come in whole
        // threes, or the swap would read past the end.
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            // A mirror turns triangles inside out: the last two corners swap to keep them facing out.
            const std::size_t turn = corner % 3 == 0 || !mirrored ? corner : corner + (corner % 3 == 1 ? 1 : -1);
            std::uint32_t& index = moved[corners[turn]];
            if (index == kUnused) {
                const Vertex& vertex = from[corners[turn]];
                index = static_cast<std::uint32_t>(vertices.size());
                vertices.push_back({linear * vertex.position + instance.matrix[3],
                                    glm::normalize(forNormals * vertex.normal),
                                    PackedColor(glm::uvec4(vertex.color) * tint / 255u)});
            }
            indices.push_back(index);
        }
    }

    // Marks a vertex not yet moved; no real index reaches it.
    static constexpr std::uint32_t kUnused = ~0u;
};

class Writer {
public:
    explicit Writer(const std::filesystem::path& file) : out_(file, std::ios::binary) {
        if (!out_) throw std::runtime_error(file.string() + ": cannot be written");
    }

    template <class T>
    void Put(const T& value) {
        out_.write(reinterpret_cast<const char*>(&value), sizeof(T));  // The format is little-endian, as we are.
    }
    // Chosen over the template for a Vec3, it writes the three components alone, whatever the
    // type's size in memory.
    void Put(const Vec3& value) {
        for (int axis = 0; axis < 3; ++axis) Put(value[axis]);
    }

    void Put(std::int32_t flags, float gloss, const Triangles& triangles) {
        Put(flags);
        Put(gloss);
        Put(static_cast<std::int32_t>(triangles.vertices.size()));
        // Counts corners, three to a triangle.
        Put(static_cast<std::int32_t>(triangles.indices.size()));
        for (const Vertex& vertex : triangles.vertices) {
            Put(vertex.position);
            Put(vertex.normal);
            Put(vertex.color);
        }
        for (const std::uint32_t index : triangles.indices) Put(index);
    }

    void Finish(const std::filesystem::path& file) {
        // Closing flushes what is still buffered. A failed write earlier leaves its mark on the
        // stream, so this one test covers them all.
        out_.close();
        if (!out_) throw std::runtime_error(file.string() + ": cannot be written");
    }

private:
    std::ofstream out_;
};

Triangles TrianglesOf(const DrawPass& pass, const Batch& batch) {
    Triangles triangles;
    // `first` and `count` mean copies of the mesh here, but indices into the pass's shared
    // triangles in the other branch. There Add picks out just the vertices that this batch uses
    // from the whole pass.
    if (batch.mesh) {
        for (int copy = batch.first; copy < batch.first + batch.count; ++copy) {
            triangles.Add(batch.mesh->Vertices(), batch.mesh->Indices(), pass.Instances()[copy]);
        }
    } else {
        const auto& indices = batch.kept ? pass.KeptIndices() : pass.MergedIndices();
        const std::span corners(indices.begin() + batch.first, batch.count);
        triangles.Add(batch.kept ? pass.KeptVertices() : pass.MergedVertices(), corners, Instance{});
    }
    return triangles;
}

}  // namespace

void WriteViewFile(const std::filesystem::path& file, const DrawList& list) {
    const Camera& camera = Camera::Current();
    Writer writer(file);
    // Four bytes, with no terminating zero.
    writer.Put(std::array{'B', 'V', 'D', '1'});
    writer.Put(camera.Position());
    writer.Put(camera.Forward());
    writer.Put(camera.Rotation() * kUp);
    for (const float value :
         {camera.FieldOfView(), Camera::kNear, Camera::kFar, camera.ViewportSize().x, camera.ViewportSize().y}) {
        writer.Put(value);
    }
    writer.Put(kToSun);

    const DrawPass& main = list.Main();
    const DrawPass& shadows = list.Shadows();
    // Written ahead of the draws, so it must equal the turns of both loops below: a batch left out
    // there has to be left out of this sum too.
    writer.Put(static_cast<std::int32_t>(main.Batches().size() + shadows.Batches().size()));
    for (const Batch& batch : main.Batches()) {
        const Material& material = *batch.material;
        const std::int32_t flags = (material.transparent ? kTransparent : 0) | (material.unlit ? kUnlit : 0);
        writer.Put(flags, material.gloss, TrianglesOf(main, batch));
    }
    for (const Batch& batch : shadows.Batches()) writer.Put(kShadowOnly, 0.0f, TrianglesOf(shadows, batch));
    writer.Finish(file);
}

}  // namespace brumvale
