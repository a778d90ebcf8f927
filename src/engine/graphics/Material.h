#pragma once

#include <string_view>

namespace brumvale {

/// How a surface answers the light; its colour is in the mesh. Define each one once, as a constant that outlives the
/// scene: `inline constexpr Material kGlaze{.name = "Glaze", .gloss = 0.8f};`
struct Material {
    std::string_view name;
    float gloss = 0.15f;       ///< From 0, matt, to 1, a wet highlight.
    bool unlit = false;        ///< Shows its plain colour, whatever the light and the shadows.
    bool transparent = false;  ///< Blended by the alpha of its vertices and tint, after everything solid.
    bool castsShadow = true;   ///< Switch it off for floors, lawns and whatever is flat or tiny: shadows cost time.
};

}  // namespace brumvale
