#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace brumvale {

enum class TextAlign { Left, Center, Right };

/// How a text is set in its box.
struct TextStyle {
    float size = 48;
    TextAlign align = TextAlign::Center;
    bool wrap = false;
    bool shrinkToFit = true;
    bool fromTop = false;  ///< Otherwise the lines are centred vertically.

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// Shows UTF-8 text in its object's box, with line breaks, emoji and `<b>bold</b>` stretches.
class Text : public Graphic {
public:
    explicit Text(std::string_view text = {}, TextStyle initialStyle = {}) : style(initialStyle), text_(text) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text) { text_ = text; }

    TextStyle style;
    float outline = 0;  ///< As a fraction of the size, up to 0.15.
    Color outlineColor = Rgb(0x000000);

private:
    std::string text_;
};

}  // namespace brumvale
