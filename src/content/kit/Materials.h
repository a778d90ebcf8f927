#pragma once

#include "engine/graphics/Material.h"

namespace brumvale::materials {

/// Painted plastic: furniture, machines and people.
inline constexpr Material kToy{.name = "Toy", .gloss = 0.25f};
inline constexpr Material kGlaze{.name = "Glaze", .gloss = 0.7f};
inline constexpr Material kMatt{.name = "Matt", .gloss = 0};
/// For floors, lawns and whatever else is too flat to throw a shadow.
inline constexpr Material kGround{.name = "Ground", .gloss = 0, .castsShadow = false};
inline constexpr Material kGlow{.name = "Glow", .unlit = true, .castsShadow = false};
/// See-through marks and beams.
inline constexpr Material kOverlay{.name = "Overlay", .unlit = true, .transparent = true, .castsShadow = false};

}  // namespace brumvale::materials
