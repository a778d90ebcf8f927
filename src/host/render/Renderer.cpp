#include "host/render/Renderer.h"

#include <malloc.h>
#include <string_view>

#include "engine/core/Lists.h"

namespace brumvale {
namespace {

constexpr int kSamples = 4;  ///< The least that OpenGL ES 3 promises.

/// A software renderer allocates and frees megabytes in every frame. Handing them back to the system each time, only
/// to fault them in again, takes a third of the frame.
void KeepFreedMemory() {
    constexpr int kKeptBytes = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    mallopt(M_MMAP_THRESHOLD, kKeptBytes / 8);
}

}  // namespace

Renderer::Renderer(Quality quality) {
    KeepFreedMemory();
    if (quality == Quality::Low) edgeFilter_.emplace();
}

Quality Renderer::SuitableQuality() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader", "Software"}) {
        if (name.find(software) != std::string_view::npos) return Quality::Low;
    }
    return Quality::High;
}

const RenderTarget& Renderer::Draw() {
    const glm::ivec2 size = Camera::Current().ViewportSize();
    if (size != size_) Resize(size);
    // Its buffers change size with the view, though, and the holes they leave add up. The frames are counted here, not
    // the game's: a picture drawn again while the game does not step, as in the benchmark, would hand it back every
    // time.
    constexpr int kFramesBetweenReturns = 120;
    if (++drawn_ % kFramesBetweenReturns == 0) malloc_trim(0);

    clock_.Start();
    // While there is no world, as in the first picture, the filter is left out and need not be compiled.
    const bool filtered = edgeFilter_ && !world_.List().Main().Batches().empty();
    world_.Draw(multisampled_ ? multisampled_->Id() : filtered ? edgeFilter_->Target() : picture_->Id(), clock_);
    // The filter waits for the world to be filled in; the UI is laid out in the meantime.
    ui_.Prepare();
    clock_.Lap(StageClock::kUi);
    if (filtered) edgeFilter_->Apply(*picture_);
    clock_.Lap(StageClock::kFilter);
    ui_.Draw();
    clock_.Lap(StageClock::kUi);
    if (multisampled_) multisampled_->CopyTo(picture_->Id());
    return *picture_;
}

FrameStats Renderer::Stats() const {
    const DrawList& list = world_.List();
    return {list.Main().TriangleCount(), Count(list.Main().Batches()), list.Shadows().TriangleCount(),
            Count(list.Shadows().Batches()), clock_.Last()};
}

void Renderer::Resize(const glm::ivec2& size) {
    size_ = size;
    world_.Resize(size);
    picture_.emplace(size);
    if (edgeFilter_) {
        edgeFilter_->Resize(size, *picture_);
    } else {
        multisampled_.emplace(size, kSamples);
    }
}

}  // namespace brumvale
