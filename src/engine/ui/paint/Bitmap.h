#pragma once

#include <vector>

#include "engine/graphics/Mesh.h"

namespace brumvale {

/// Pixels with their alpha multiplied in, bottom row first. They start transparent.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size) : size_(size), pixels_(static_cast<std::size_t>(size.x) * size.y) {}

    glm::ivec2 Size() const { return size_; }
    PackedColor& At(int x, int y) { return pixels_[y * size_.x + x]; }
    const PackedColor& At(int x, int y) const { return pixels_[y * size_.x + x]; }
    const PackedColor* Data() const { return pixels_.data(); }

    /// At half the width and height.
    Bitmap Halved() const;
    /// With a transparent border.
    Bitmap Padded(int border) const;

private:
    glm::ivec2 size_{0};
    std::vector<PackedColor> pixels_;
};

}  // namespace brumvale
