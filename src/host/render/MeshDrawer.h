#pragma once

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

    const Buffers& BuffersOf(const MeshPtr& mesh);
    void Bind(const Buffers& buffers, int firstInstance) const;

    std::unordered_map<const Mesh*, Buffers> meshes_;
    Buffers merged_;
    GlBuffer instances_;
};

}  // namespace brumvale
