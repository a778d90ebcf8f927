#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "host/render/FrameStats.h"
#include "host/render/Quality.h"

namespace brumvale {

/// Draws the running engine's frame without any display, for tests and tools. Only one exists at a time.
class Offscreen {
public:
    /// Gives the camera this size, as a window would: tick once afterwards, so that the screens are laid out for it.
    /// Throws when the machine has no OpenGL ES 3.
    Offscreen(int width, int height, Quality quality = Quality::High);
    ~Offscreen();

    /// Draws a frame and waits until it is done.
    FrameStats Draw();

    /// Draws a frame and returns its pixels, bottom row first.
    std::vector<PackedColor> Capture();

    /// Draws a frame into a PNG file; throws when that cannot be written.
    FrameStats Save(const std::filesystem::path& file);

    /// Times each stage of the frames to come, at some cost to the whole.
    void TimeStages(bool enabled);

private:
    struct Device;

    glm::ivec2 size_;
    std::unique_ptr<Device> device_;
};

}  // namespace brumvale
