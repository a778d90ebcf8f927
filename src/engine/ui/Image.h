#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace brumvale {

enum class FillMethod {
    Horizontal,  ///< From the left.
    Vertical,    ///< From the bottom.
    Radial,      ///< Clockwise from the top.
};

/// Shows a sprite, or the first part of it, in its object's box.
class Image : public Graphic {
public:
    explicit Image(Sprite shown = {}, Color tint = {}) : sprite(std::move(shown)) { color = tint; }

    Sprite sprite;
    float fillAmount = 1;  ///< Drawn as if clamped to 0..1.
    FillMethod fillMethod = FillMethod::Horizontal;
};

}  // namespace brumvale
