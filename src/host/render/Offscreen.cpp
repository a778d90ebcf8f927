/*
 * Renders frames without a window and hands them out as pixels or as a PNG. Save builds on Capture
 * and Capture on Draw, which leaves the finished picture bound for reading.
 */
#include "host/render/Offscreen.h"

#include <stb_image_write.h>
#include <stdexcept>

#include "host/render/HeadlessContext.h"
#include "host/render/Renderer.h"

namespace brumvale {

struct Offscreen::Device {
    explicit Device(Quality quality) : renderer(quality) {}

    // Declared before the renderer, whose construction needs a current context, and so destroyed
    // after it.
    HeadlessContext context;
    Renderer renderer;
};

Offscreen::Offscreen(int width, int height, Quality quality)
    : size_(width, height), device_(std::make_unique<Device>(quality)) {
    Camera::Current().SetViewportSize(size_);
}

Offscreen::~Offscreen() = default;

FrameStats Offscreen::Draw() {
    // The camera is shared, so its size is set again here: the picture then matches the rectangle
    // that Capture reads.
    Camera::Current().SetViewportSize(size_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, device_->renderer.Draw().Id());
    glFinish();
    return device_->renderer.Stats();
}

std::vector<PackedColor> Offscreen::Capture() {
    Draw();
    std::vector<PackedColor> pixels(static_cast<std::size_t>(size_.x) * size_.y);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

FrameStats Offscreen::Save(const std::filesystem::path& file) {
    const std::vector<PackedColor> pixels = Capture();
    const std::vector<glm::u8vec3> opaque(pixels.begin(), pixels.end());
    // OpenGL gives the bottom row first, while a PNG starts at the top.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(file.c_str(), size_.x, size_.y, glm::u8vec3::length(), opaque.data(), 0)) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
    return device_->renderer.Stats();
}

void Offscreen::TimeStages(bool enabled) {
    device_->renderer.TimeStages(enabled);
}

}  // namespace brumvale
