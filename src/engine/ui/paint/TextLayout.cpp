/*
 * Turns a marked-up string into placed characters. The text is parsed once into measured
 * characters, which are broken into lines, and broken again at smaller sizes if it has to shrink;
 * only then are pens assigned. Widths stay in ems until that last step, so a change of size
 * changes the room in ems and not the measurements. Lines are views into the parsed characters,
 * which must outlive them.
 */
#include "engine/ui/paint/TextLayout.h"

#include <limits>
#include <span>

#include "engine/ui/Utf8.h"

namespace brumvale {
namespace {

using Character = TextLayout::Character;

constexpr float kLineHeight = 1.22f;
constexpr float kBoldSpacing = 0.03f;
constexpr float kShrinkStep = 0.92f;
// Stops the rewrapping only; the final fit may still go below it.
constexpr float kSmallestWrappedSize = 12;
constexpr char32_t kEmojiStyleSelector = 0xfe0f;
constexpr char32_t kJoiner = 0x200d;

struct Line {
    std::span<const Character> characters;
    float width;  ///< In ems.
};

// Tags switch bold on and off and do not nest; an unclosed one lasts to the end of the text.
std::vector<Character> Parse(std::string_view text, Fonts& fonts) {
    constexpr std::u32string_view kBold = U"<b>";
    constexpr std::u32string_view kEndBold = U"</b>";
    const std::u32string codes = DecodeUtf8(text);
    std::vector<Character> characters;
    bool bold = false;
    for (std::u32string_view rest = codes; !rest.empty();) {
        if (rest.starts_with(kBold) || rest.starts_with(kEndBold)) {
            bold = rest.starts_with(kBold);
            rest.remove_prefix(bold ? kBold.size() : kEndBold.size());
            continue;
        }
        const char32_t code = rest.front();
        rest.remove_prefix(1);
        // Dropped before measuring, so a joined emoji sequence comes out as its separate emoji.
        if (code == kEmojiStyleSelector || code == kJoiner) continue;
        characters.push_back({code, bold, fonts.Measure(code)});
        // Widens this character's own copy, not the metrics that `fonts` keeps.
        if (bold) characters.back().metrics.advance += kBoldSpacing;
    }
    return characters;
}

/// Takes a line off the front of `rest`: up to a line break, else the last space that fits, else as much as fits.
Line TakeLine(std::span<const Character>& rest, float maxWidth) {
    Line line{{}, 0};
    Line toLastSpace = line;
    std::size_t separator = 0;
    for (const Character& character : rest) {
        if (character.code == U'\n') {
            separator = 1;
            break;
        }
        // Saved before the space is added, so a line broken here has no trailing space in its
        // width.
        if (character.code == U' ') toLastSpace = line;
        // The first character is taken even if it is too wide. Each call thus uses up at least one
        // character or line break, which is what lets `BreakLines` end.
        if (line.width + character.metrics.advance > maxWidth && !line.characters.empty()) {
            if (!toLastSpace.characters.empty()) {
                line = toLastSpace;
                // Skips the space. With half-em characters and room for 2 ems, "ab cd" overflows
                // at "d", falls back to "ab" and leaves "cd".
                separator = 1;
            }
            break;
        }
        line = {rest.first(line.characters.size() + 1), line.width + character.metrics.advance};
    }
    rest = rest.subspan(line.characters.size() + separator);
    return line;
}

// A line break at the very end adds no empty line: "a\n" is one line, "a\n\n" two.
std::vector<Line> BreakLines(std::span<const Character> characters, float maxWidth) {
    std::vector<Line> lines;
    while (!characters.empty()) lines.push_back(TakeLine(characters, maxWidth));
    return lines;
}

/// In ems.
Vec2 Extent(const std::vector<Line>& lines) {
    // The last line counts as one em without the gap below it, so three lines are 1 + 1.22 * 2 =
    // 3.44 ems high.
    Vec2 extent(0, 1 + kLineHeight * (static_cast<float>(lines.size()) - 1));
    for (const Line& line : lines) extent.x = glm::max(extent.x, line.width);
    return extent;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Region& box, Fonts& fonts) {
    const std::vector<Character> characters = Parse(text, fonts);
    if (characters.empty()) return {{}, style.size};

    const Vec2 room = box.Size();
    float size = style.size;
    std::vector<Line> lines = BreakLines(characters, style.wrap ? room.x / size : std::numeric_limits<float>::max());
    if (style.shrinkToFit && !box.IsEmpty()) {
        while (style.wrap && Extent(lines).y * size > room.y && size > kSmallestWrappedSize) {
            // A smaller size has room for more ems in a line, so the text is wrapped anew at each
            // step and may need fewer lines.
            size *= kShrinkStep;
            lines = BreakLines(characters, room.x / size);
        }
        // Scales down what still does not fit, keeping the line breaks; the minimum below never
        // enlarges the text.
        const Vec2 fit = room / Extent(lines);
        size = glm::min(size, glm::min(fit.x, fit.y));
    }

    TextLayout layout{{}, size};
    const float across = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? 0.5f : 1;
    const float top = style.fromTop ? box.max.y : box.Center().y + Extent(lines).y * size / 2;
    // Capitals and digits sit in the middle of their line.
    Vec2 pen(0, top - (1 + Fonts::kCapHeight) / 2 * size);
    for (const Line& line : lines) {
        pen.x = box.min.x + (room.x - line.width * size) * across;
        for (const Character& character : line.characters) {
            if (character.code > U' ')
                layout.characters.push_back({character.code, character.bold, character.metrics, pen});
            // Spaces get no entry in the layout but still move the pen.
            pen.x += character.metrics.advance * size;
        }
        pen.y -= kLineHeight * size;
    }
    return layout;
}

}  // namespace brumvale
