#pragma once

#include <vector>

#include "engine/ui/Frame.h"
#include "engine/ui/Text.h"
#include "engine/ui/paint/Fonts.h"

namespace brumvale {

/// A text set in a box: where each visible character goes, and at what size.
struct TextLayout {
    struct Character {
        char32_t code;
        bool bold;
        Fonts::Metrics metrics;
        Vec2 pen;  ///< Its left end on the baseline, in the box's units.
    };

    std::vector<Character> characters;
    float size;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Region& box, Fonts& fonts);

}  // namespace brumvale
