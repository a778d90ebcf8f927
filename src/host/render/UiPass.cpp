/*
 * Paints the UI into one vertex buffer and draws it batch by batch from a shared texture atlas.
 * Prepare paints, uploads new atlas patches and sends the vertices; Draw then consumes that
 * prepared list once. Each quad has four vertices, and the index buffer repeats one pattern, so it
 * is rebuilt only when it has to grow.
 */
#include "host/render/UiPass.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/input/Input.h"

namespace brumvale {
namespace {

constexpr int kVerticesPerQuad = 4;
constexpr int kIndicesPerQuad = 6;

void Scissor(const Region& area) {
    // Clipped to the screen, then rounded edge by edge, so that neighbouring areas meet without a
    // gap: from 10.4 to 20.6 becomes 10 to 21, a width of 11. An empty overlap is held at 0,
    // because glScissor rejects negative sizes.
    const Region onScreen = area.Within({Vec2(0), Input::ScreenSize()});
    const glm::ivec2 corner = glm::round(onScreen.min);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(onScreen.max)) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

UiPass::UiPass() : atlas_(MakeTexture(GL_RGBA8, Atlas::kSize, Atlas::kSize)) {
    glBindVertexArray(layout_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    SetAttribute(0, 4, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, position));
    SetAttribute(1, 4, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, point));
    SetAttribute(2, 4, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, shape));
    SetAttribute(3, 4, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, style));
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(UiVertex), offsetof(UiVertex, color));
    glBindVertexArray(0);
}

void UiPass::Prepare() {
    const UiDrawList& list = painter_.PaintFrame();
    UploadPatches();
    glBindVertexArray(layout_.Id());
    // The index buffer binding is part of the vertex array's state, so the layout must be bound
    // before the indices are uploaded.
    ReserveQuads(list.vertices.size() / kVerticesPerQuad);
    Upload(GL_ARRAY_BUFFER, vertices_, list.vertices, GL_STREAM_DRAW);
    glBindVertexArray(0);
    prepared_ = &list;
}

void UiPass::Draw() {
    if (!prepared_) Prepare();
    // Forgets the list as it is taken, so a later Draw without Prepare paints afresh instead of
    // repeating an old frame.
    const UiDrawList& list = *std::exchange(prepared_, nullptr);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_.Id());
    glBindVertexArray(layout_.Id());

    program_.Use();
    program_.Set("uAtlas", 0);
    program_.Set("uTexel", 1.0f / Atlas::kSize);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);

    std::size_t firstIndex = 0;
    for (const UiBatch& batch : list.batches) {
        Scissor(batch.scissor);
        (batch.depthTested ? glEnable : glDisable)(GL_DEPTH_TEST);
        const int count = batch.quadCount * kIndicesPerQuad;
        // The offset is in bytes: after a first batch of 3 quads, the next starts at index 18,
        // which is byte 72.
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(std::uint32_t)));
        firstIndex += count;
    }

    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void UiPass::UploadPatches() {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_.Id());
    for (const auto& [corner, bitmap] : painter_.TakePatches()) {
        const glm::ivec2 size = bitmap.Size();
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    }
}

void UiPass::ReserveQuads(std::size_t count) {
    if (count <= reservedQuads_) return;
    // Doubling leaves room to grow: a request for 100 quads reserves 200, and nothing is uploaded
    // again until a frame needs more than that.
    reservedQuads_ = 2 * count;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t quad = 0; quad < reservedQuads_; ++quad) {
        // Two triangles share the diagonal from corner 0 to corner 2. Quad 1 gets 4, 5, 6 and 4,
        // 6, 7.
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * kVerticesPerQuad + corner);
    }
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, indices, GL_STATIC_DRAW);
}

}  // namespace brumvale
