#pragma once

#include <memory>
#include <unordered_map>

#include "engine/ui/paint/Bitmap.h"

namespace brumvale {

/// The text font and the colour emoji font. Lengths are in ems.
class Fonts {
public:
    /// The resolution of a letter's distance field, and how far it reaches beyond the letter, in its pixels.
    static constexpr int kFieldEm = 48;
    static constexpr int kFieldSpread = 10;
    static constexpr float kCapHeight = 0.7f;
    static constexpr float kEmojiWidth = 1.2f;

    struct Metrics {
        float advance = 0;
        bool isEmoji = false;
    };

    struct Letter {
        Bitmap field;
        Vec2 corner;  ///< The field's bottom left, from the pen's place on the baseline.
    };

    /// Throws when a font file cannot be read.
    Fonts();
    ~Fonts();

    const Metrics& Measure(char32_t code);
    Letter RenderLetter(char32_t code);
    /// At the one size the font has; empty if it lacks that emoji.
    Bitmap RenderEmoji(char32_t code);

private:
    struct Faces;

    std::unique_ptr<Faces> faces_;
    std::unordered_map<char32_t, Metrics> metrics_;
};

}  // namespace brumvale
