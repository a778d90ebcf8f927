/*
 * Sends the batches of a draw pass to OpenGL from three sources: single meshes uploaded once,
 * merged geometry uploaded for each pass, and kept geometry uploaded when its version is not at
 * hand. Begin must run before the pass's Draw calls, since it uploads the instances and selects
 * the kept buffers they read.
 */
#include "host/render/MeshDrawer.h"

#include <algorithm>

#include "engine/core/Lists.h"

namespace brumvale {
namespace {

/// The attribute locations that the world and shadow shaders declare. The matrix takes one for each column.
enum Location : GLuint { kPosition, kNormal, kColor, kTint, kMatrix };
constexpr GLuint kMatrixColumns = 4;

}  // namespace

void MeshDrawer::Begin(const DrawPass& pass) {
    // The map is keyed by address. Dropping dead meshes first keeps a new mesh at a reused address
    // from being drawn with the old one's buffers.
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.source.expired(); });
    merged_.Fill(pass.MergedVertices(), pass.MergedIndices(), GL_STREAM_DRAW);
    currentKept_ = &KeptOf(pass);
    Upload(GL_ARRAY_BUFFER, instances_, pass.Instances(), GL_STREAM_DRAW);
}

const MeshDrawer::Buffers& MeshDrawer::KeptOf(const DrawPass& pass) {
    ++passes_;
    const auto same = std::ranges::find(kept_, pass.KeptVersion(), &Kept::version);
    // An unknown version takes over the slot unused for longest: of two slots last used in passes
    // 7 and 5, the second is refilled.
    Kept& kept = same != kept_.end() ? *same : *std::ranges::min_element(kept_, {}, &Kept::lastUsed);
    kept.lastUsed = passes_;
    if (kept.version != pass.KeptVersion()) {
        kept.version = pass.KeptVersion();
        kept.buffers.Fill(pass.KeptVertices(), pass.KeptIndices(), GL_STATIC_DRAW);
    }
    return kept.buffers;
}

void MeshDrawer::Draw(const Batch& batch) {
    // For a mesh, first and count are in instances. Otherwise they are in indices, so a first of 6
    // starts 24 bytes into the index buffer.
    if (batch.mesh) {
        Bind(BuffersOf(batch.mesh), batch.first);
        glDrawElementsInstanced(GL_TRIANGLES, Count(batch.mesh->Indices()), GL_UNSIGNED_INT, nullptr, batch.count);
    } else {
        // This geometry is drawn without instancing, so all its vertices take the tint and matrix
        // of instance 0.
        Bind(batch.kept ? *currentKept_ : merged_, 0);
        glDrawElements(GL_TRIANGLES, batch.count, GL_UNSIGNED_INT, BufferOffset(batch.first * sizeof(std::uint32_t)));
    }
}

void MeshDrawer::Buffers::Fill(const std::vector<Vertex>& newVertices, const std::vector<std::uint32_t>& newIndices,
                               GLenum usage) const {
    // The layout must be bound first, because it records the index buffer and the attributes set
    // below.
    glBindVertexArray(layout.Id());
    Upload(GL_ARRAY_BUFFER, vertices, newVertices, usage);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, newIndices, usage);
    SetAttribute(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    // Tint and matrix advance once for each instance, not each vertex. With kTint at 3 and kMatrix
    // at 4, the loop covers locations 3 to 7.
    for (GLuint location = kTint; location < kMatrix + kMatrixColumns; ++location) glVertexAttribDivisor(location, 1);
}

const MeshDrawer::Buffers& MeshDrawer::BuffersOf(const MeshPtr& mesh) {
    const auto [entry, isNew] = meshes_.try_emplace(mesh.get());
    if (isNew) {
        entry->second.source = mesh;
        entry->second.Fill(mesh->Vertices(), mesh->Indices(), GL_STATIC_DRAW);
    }
    return entry->second;
}

// OpenGL ES 3.0 always starts at instance 0, so the attributes are pointed at the batch's first.
void MeshDrawer::Bind(const Buffers& buffers, int firstInstance) const {
    const std::size_t start = firstInstance * sizeof(Instance);
    glBindVertexArray(buffers.layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, instances_.Id());
    SetAttribute(kTint, 4, GL_UNSIGNED_BYTE, sizeof(Instance), start + offsetof(Instance, tint));
    for (GLuint column = 0; column < kMatrixColumns; ++column) {
        // The columns are read from the very start of an Instance, so the matrix must stay its
        // first member, as four Vec3 in a row.
        SetAttribute(kMatrix + column, 3, GL_FLOAT, sizeof(Instance), start + column * sizeof(Vec3));
    }
}

}  // namespace brumvale
