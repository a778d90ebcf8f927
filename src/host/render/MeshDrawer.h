#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/graphics/DrawPass.h"
#include "host/render/Gl.h"

namespace brumvale {

/// Keeps meshes on the graphics device for as long as they live, and issues the draw calls of a pass.
class MeshDrawer {
public:
    /// Sends over the pass's instances and merged triangles, ready for its batches to be drawn.
    void Begin(const DrawPass& pass);
    void Draw(const Batch& batch);

private:
    struct Buffers {
        std::weak_ptr<const Mesh> source;
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;

        void Fill(const std::vector<Vertex>& newVertices, const std::vector<std::uint32_t>& newIndices,
                  GLenum usage) const;
    };

    /// A pass's triangles of what stands still, as they were at one version.
    struct Kept {
        std::uint64_t version = 0;
        std::int64_t lastUsed = 0;
        Buffers buffers;
    };

    const Buffers& BuffersOf(const MeshPtr& mesh);
    const Buffers& KeptOf(const DrawPass& pass);
    void Bind(const Buffers& buffers, int firstInstance) const;

    std::unordered_map<const Mesh*, Buffers> meshes_;
    Buffers merged_;
    /// One for each pass that a frame may draw: the picture's, the shadows of what moves and of what stands still.
    std::array<Kept, 3> kept_;
    const Buffers* currentKept_ = nullptr;
    std::int64_t passes_ = 0;
    GlBuffer instances_;
};

}  // namespace brumvale
