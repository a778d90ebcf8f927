#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Color.h"

namespace brumvale {

class Mesh;

/// What an image shows. Shapes are white, fill the image's box and take its colour; pictures keep their proportions.
struct Sprite {
    enum class Kind { Box, Triangle, Emoji, Model };

    static Sprite RoundedBox(float radius) { return {.radius = radius}; }
    /// A pill in a box that is not square.
    static Sprite Circle() { return RoundedBox(kFullyRound); }
    static Sprite Ring(float thickness) { return Circle().Outlined(thickness); }
    /// A slice of a circle that points up from its centre.
    static Sprite Wedge(float degrees) { return {.radius = kFullyRound, .wedgeDegrees = degrees}; }
    /// Points up.
    static Sprite Triangle() { return {.kind = Kind::Triangle}; }
    static Sprite Gradient(Color top, Color bottom) { return Sprite{}.Shaded(top, bottom); }
    /// Of a single code point.
    static Sprite Emoji(std::string_view emoji);
    /// A picture of a model, seen from a little above with the model turned by `yaw`; at 180 it faces the viewer.
    static Sprite Model(std::shared_ptr<const Mesh> mesh, float yaw = 150) {
        return {.kind = Kind::Model, .mesh = std::move(mesh), .yaw = yaw};
    }

    /// Only the rim of the box.
    Sprite Outlined(float thickness) const;
    /// Fading out over `width` units: a shadow or a glow.
    Sprite Blurred(float width) const;
    Sprite Shaded(Color topTint, Color bottomTint) const;

    friend bool operator==(const Sprite&, const Sprite&) = default;

    static constexpr float kFullyRound = 1e6f;

    Kind kind = Kind::Box;
    float radius = 0;
    float rim = 0;
    float blur = 0;
    float wedgeDegrees = 0;
    Color top;
    Color bottom;
    char32_t emoji = 0;
    std::shared_ptr<const Mesh> mesh;
    float yaw = 0;
};

}  // namespace brumvale
