#pragma once

#include <cstdint>

namespace brumvale {

/// A colour as a designer picks it: sRGB, each channel from 0 to 1, alpha not multiplied in.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Darker(float amount) const { return Mixed({0, 0, 0, a}, amount); }
    constexpr Color Lighter(float amount) const { return Mixed({1, 1, 1, a}, amount); }
    constexpr Color Mixed(Color other, float t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }

    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// A colour from its 0xRRGGBB form.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

}  // namespace brumvale
